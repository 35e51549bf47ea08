/*
 * Tests the sliding-tile puzzle form TfTilitoli through the buttons on its pPanel. A button's cell
 * is found by dividing its pixel position by the tile size, and the hidden button is taken as the
 * gap. The Slider fixture opens a fresh form for each test and clicks cells at their centres in
 * form coordinates. MoveGapTo builds on ClickCell to walk the gap to any cell. The tests cover
 * Szomszedos, the seeded first deal, the start-up layout, which clicks move a tile, the bKever
 * shuffle and the bKilep exit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <forms/random.h>

#include "tests/support/ui.h"
#include "uProg4.h"

namespace {

// The designed panel of 265 × 209 splits into cells of 88 × 69.
constexpr int TileWidth = 88, TileHeight = 69;

// The defaulted operator<=> compares row before col, in declaration order, so sorting cells gives
// row-major order, as ExpectAWholeBoard needs.
struct Cell {
  int row = 0;
  int col = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
  friend auto operator<=>(const Cell&, const Cell&) = default;
};

// Lets gtest print cells as (row,col) in failure messages.
std::ostream& operator<<(std::ostream& out, const Cell& c) {
  return out << "(" << c.row << "," << c.col << ")";
}

// Keeps only the panel's TButton children, in the panel's control order, and skips other controls.
// The start-up test checks that this order is row-major.
std::vector<TButton*> Tiles(TfTilitoli* form) {
  std::vector<TButton*> tiles;
  for (int i = 0; i < form->pPanel->ControlCount(); ++i)
    if (auto* tile = dynamic_cast<TButton*>(form->pPanel->Controls(i))) tiles.push_back(tile);
  return tiles;
}

// Integer division floors, so Left 176 and Top 138 give (2,2). A tile off the grid would still
// land in a cell, which is why ExpectAWholeBoard also checks the alignment.
Cell CellOf(TButton* tile) {
  return {tile->Top / TileHeight, tile->Left / TileWidth};
}

// Returns the first tile in that cell, or nullptr when the cell is empty.
TButton* TileAt(TfTilitoli* form, Cell cell) {
  for (TButton* tile : Tiles(form))
    if (CellOf(tile) == cell) return tile;
  return nullptr;
}

// The board row by row: each tile's caption, with "*" after the hidden one.
std::string Board(TfTilitoli* form) {
  // Each entry ends with a space, so the string ends with one too. In FirstDeal, the leading "0*"
  // means the tile captioned 0 is the hidden one, at (0,0).
  std::string board;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      TButton* tile = TileAt(form, {row, col});
      // An empty cell yields a message in place of a board, so the failing comparison shows where
      // the hole is.
      if (!tile) return "no tile at " + std::to_string(row) + "," + std::to_string(col);
      board += std::string(tile->Caption) + (tile->Visible ? " " : "* ");
    }
  }
  return board;
}

// Every cell holds one tile; 1 to 8 show and the one hidden tile reads "0".
void ExpectAWholeBoard(TfTilitoli* form) {
  // Each position is also checked for an exact size and grid alignment, so that CellOf's flooring
  // cannot hide a stray tile.
  std::vector<std::string> captions;
  std::vector<Cell> cells;
  int hidden = 0;
  for (TButton* tile : Tiles(form)) {
    captions.push_back(tile->Caption);
    cells.push_back(CellOf(tile));
    EXPECT_EQ(tile->Width, TileWidth);
    EXPECT_EQ(tile->Height, TileHeight);
    EXPECT_EQ(tile->Left % TileWidth, 0);
    EXPECT_EQ(tile->Top % TileHeight, 0);
    if (!tile->Visible) {
      ++hidden;
      EXPECT_EQ(std::string(tile->Caption), "0");
      EXPECT_FALSE(ui::Widget(tile)->isVisible());
    } else {
      EXPECT_NE(std::string(tile->Caption), "0");
      EXPECT_TRUE(ui::Widget(tile)->isVisible());
    }
  }
  EXPECT_EQ(hidden, 1);
  std::ranges::sort(captions);
  // Single-digit captions sort the same as text and as numbers, so this checks each of 0 to 8
  // appears exactly once.
  EXPECT_EQ(captions, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
  std::ranges::sort(cells);
  std::vector<Cell> all;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      all.push_back({row, col});
  // Nine sorted cells equal to all nine cells means no two tiles share a cell and no cell is
  // empty.
  EXPECT_EQ(cells, all);
}

// What the first shuffle deals from seed 0, row by row.
constexpr const char* FirstDeal = "0* 7 1 2 6 3 4 8 5 ";

class Slider : public testing::Test {
 protected:
  void SetUp() override { form = ui::Open<TfTilitoli>(); }

  // The gap is the invisible button. It returns nullptr when every tile shows.
  TButton* Gap() {
    for (TButton* tile : Tiles(form.get()))
      if (!tile->Visible) return tile;
    return nullptr;
  }
  Cell GapCell() { return CellOf(Gap()); }

  // Aims at the cell's middle, offset by the panel's place on the form. Cell (1,2) gives
  // panel.Left + 220 and panel.Top + 103.
  void ClickCell(Cell c) {
    ui::Click(form.get(), {form->pPanel->Left + c.col * TileWidth + TileWidth / 2,
                           form->pPanel->Top + c.row * TileHeight + TileHeight / 2});
  }

  // Keyed by button, so comparing two maps shows exactly which tile moved where.
  std::map<TButton*, Cell> Places() {
    std::map<TButton*, Cell> places;
    for (TButton* tile : Tiles(form.get()))
      places[tile] = CellOf(tile);
    return places;
  }

  // Slides tiles into the gap until the gap stands at the target: along the row, then the
  // column.
  void MoveGapTo(Cell target) {
    // Four steps cover the longest walk on a 3 × 3 grid, two columns plus two rows. From (0,0) to
    // (2,1) it clicks (0,1), then (1,1), then (2,1). Each click should pull that tile into the
    // gap, so the gap takes its cell.
    for (int step = 0; step < 4 && GapCell() != target; ++step) {
      Cell gap = GapCell();
      Cell next = gap;
      if (gap.col != target.col)
        next.col += target.col > gap.col ? 1 : -1;
      else
        next.row += target.row > gap.row ? 1 : -1;
      ClickCell(next);
      ASSERT_EQ(GapCell(), next) << "the gap did not move to " << next;
    }
    ASSERT_EQ(GapCell(), target);
  }

  std::unique_ptr<TfTilitoli> form;
};

}  // namespace

TEST(Szomszedos, OnlyOneTileWidthAlongTheRowOrOneTileHeightAlongTheColumn) {
  // The tile sits at cell (1,1); each case gives the gap's top-left corner.
  const TRect tile = Rect(88, 69, 88 + TileWidth, 69 + TileHeight);
  const struct {
    TPoint gap;
    bool adjacent;
  } cases[] = {
      {{88, 0}, true},        {{88, 138}, true},   {{0, 69}, true},    {{176, 69}, true},
      {{0, 0}, false},        {{176, 138}, false}, {{88, 69}, false},  {{88, 69 + 88}, false},
      {{88 + 69, 69}, false}, {{88, 207}, false},  {{264, 69}, false}, {{89, 0}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Szomszedos(tile, c.gap), c.adjacent) << c.gap.x << "," << c.gap.y;
}

// The program does not seed the generator, so every start, from the process's seed 0, deals
// this board.
TEST(SliderStart, FromSeedZeroTheFirstShuffleDealsTheSameBoard) {
  // Seeding before the form opens makes its first shuffle repeatable.
  SetRandSeed(0);
  auto form = ui::Open<TfTilitoli>();
  EXPECT_EQ(Board(form.get()), FirstDeal);
}

TEST_F(Slider, StartsWithNineTilesOnThePanelOwnedByTheWindowAndTheFirstShownOneFocused) {
  const auto tiles = Tiles(form.get());
  ASSERT_EQ(tiles.size(), 9u);
  ExpectAWholeBoard(form.get());
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(tiles[k]->Owner, form.get());
    EXPECT_EQ(CellOf(tiles[k]), (Cell{k / 3, k % 3})) << k;
  }
  // The nine tiles plus three more components owned by the form.
  EXPECT_EQ(form->ComponentCount(), 3 + 9);
  EXPECT_EQ(form->bKever->TabOrder, 1);
  EXPECT_EQ(form->bKilep->TabOrder, 2);
  // ExpectAWholeBoard has shown that eight tiles are visible, so find_if finds one.
  const auto firstShown = std::ranges::find_if(tiles, [](TButton* t) { return bool(t->Visible); });
  EXPECT_TRUE((*firstShown)->Focused());
}

TEST_F(Slider, ClickMovesATileIntoTheGapOnlyFromBesideIt) {
  const struct {
    int drow, dcol;
    bool moves;
  } offsets[] = {
      {-1, 0, true},  {1, 0, true},   {0, -1, true},   {0, 1, true},   {-1, -1, false},
      {-1, 1, false}, {1, -1, false}, {1, 1, false},   {-2, 0, false}, {2, 0, false},
      {0, -2, false}, {0, 2, false},  {-2, -2, false}, {2, 1, false},  {0, 0, false},
  };
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      for (const auto& o : offsets) {
        const Cell gapCell{row, col}, clicked{row + o.drow, col + o.dcol};
        // Offsets that fall off the grid are skipped for this gap cell.
        if (clicked.row < 0 || clicked.row > 2 || clicked.col < 0 || clicked.col > 2) continue;
        MoveGapTo(gapCell);
        TButton* gap = Gap();
        TButton* tile = TileAt(form.get(), clicked);
        auto expected = Places();
        // The gap is itself a button, so a move swaps the two buttons' cells: the tile into the
        // gap, and the hidden button into the clicked cell.
        if (o.moves) std::swap(expected[gap], expected[tile]);

        ClickCell(clicked);
        EXPECT_EQ(Places(), expected) << "gap at " << gapCell << ", clicked " << clicked;
        EXPECT_FALSE(gap->Visible);
      }
    }
  }
  ExpectAWholeBoard(form.get());
}

TEST_F(Slider, ShuffleAfterMovesDealsAgainWithoutMovingAnyTile) {
  // Moves tiles first, so the shuffle starts from a board that differs from the deal.
  MoveGapTo({2, 2});
  MoveGapTo({1, 0});
  for (int round = 0; round < 20; ++round) {
    const auto before = Places();
    ui::Click(form.get(), form->bKever);
    // A shuffle leaves every button where it stands; only captions and visibility change.
    EXPECT_EQ(Places(), before) << round;
    ExpectAWholeBoard(form.get());
  }
  // The gap is now the tile dealt 0, wherever it stands: its neighbours slide into it.
  const Cell gap = GapCell();
  // Takes the left neighbour, or the right one when the gap is in column 0.
  const Cell beside{gap.row, gap.col == 0 ? 1 : gap.col - 1};
  TButton* tile = TileAt(form.get(), beside);
  ClickCell(beside);
  EXPECT_EQ(CellOf(tile), gap);
  EXPECT_EQ(GapCell(), beside);
}

TEST_F(Slider, KilepesClosesTheWindow) {
  ui::Click(form.get(), form->bKilep);
  EXPECT_FALSE(ui::Widget(form.get())->isVisible());
}
