#pragma once

// When a box may open: not inside a paint event of its window, whose handler (an owner-drawn
// list's row) would otherwise run the box's own event loop within the painting.

#include <QWidget>

#include <functional>

namespace forms::qt {

// The paints of one window that run handlers, and what waits for them to end.
class AfterPainting {
 public:
  explicit AfterPainting(QWidget& window) : window_(window) {}

  // Runs `show` once the window has painted. Whatever else asks before `show` has returned is
  // dropped, so that rows that all fail show one box.
  void Run(std::function<void()> show);
  // Whether a handler runs inside a paint event of the window.
  bool Painting() const { return painting_ > 0; }

  // Marks a paint of the window while it lasts.
  class Paint {
   public:
    explicit Paint(AfterPainting* window) : window_(window) {
      if (window_) ++window_->painting_;
    }
    Paint(const Paint&) = delete;
    ~Paint() {
      if (window_) --window_->painting_;
    }

   private:
    AfterPainting* window_;
  };

 private:
  QWidget& window_;
  bool showPending_ = false;
  int painting_ = 0;
};

}  // namespace forms::qt
