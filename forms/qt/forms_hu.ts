<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>forms</name>
    <message>
        <source>error box</source>
        <translation>hibaablak</translation>
    </message>
    <message>
        <source>message box</source>
        <translation>üzenetablak</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>%1 raises itself again and again: its handler was stopped %2 calls deep</source>
        <translation>%1 újra és újra kiváltja önmagát: a kezelőjét %2 hívás mélyen leállította a réteg</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Használat: %1 [kapcsolók]</translation>
    </message>
    <message>
        <source>Its handlers are the methods of %1, in %2; --events shows them run.</source>
        <translation>A kezelői a(z) %1 metódusai, a(z) %2 fájlban; a --events megmutatja, ahogy futnak.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Ismeretlen kapcsoló: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Váratlan érték a(z) &apos;%1&apos; után.</translation>
    </message>
    <message>
        <source>Bad value &apos;%1&apos; for &apos;%2&apos;: give all, event names or component names, separated by single commas.</source>
        <translation>Hibás érték (&apos;%1&apos;) a(z) &apos;%2&apos; kapcsolóhoz: az all, eseménynevek vagy komponensnevek kellenek, egy-egy vesszővel elválasztva.</translation>
    </message>
    <message>
        <source>The programs keep their own look and icon: &apos;%1&apos; is not taken.</source>
        <translation>A programok megtartják saját kinézetüket és ikonjukat: a(z) &apos;%1&apos; kapcsolót nem fogadják el.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Hiányzik az érték a(z) &apos;%1&apos; után.</translation>
    </message>
    <message>
        <source>Did you mean &apos;%1&apos;?</source>
        <translation>Erre gondoltál: &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>%1: --events: no component or event is named &apos;%2&apos;.</source>
        <translation>%1: --events: nincs &apos;%2&apos; nevű komponens vagy esemény.</translation>
    </message>
    <message>
        <source>The names it takes are all; the components of %1, %2, and the class of those made at run time, such as TLabel; and the events %3.</source>
        <translation>Az elfogadott nevek: all; a(z) %1 komponensei, %2, és a futás közben létrehozottak osztálya, például TLabel; valamint az események: %3.</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(névtelen)</translation>
    </message>
    <message>
        <source>(no handler)</source>
        <translation>(nincs kezelő)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; opens</source>
        <translation>%1 „%2” megnyílik</translation>
    </message>
    <message>
        <source>%1 closes</source>
        <translation>%1 bezárul</translation>
    </message>
    <message>
        <source>%1 line dropped</source>
        <translation>%1 sor elveszett</translation>
    </message>
    <message>
        <source>%1 lines dropped</source>
        <translation>%1 sor elveszett</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; is not installed</source>
        <translation>a(z) „%1” platform nincs telepítve</translation>
    </message>
    <message>
        <source>(the package %1 brings it)</source>
        <translation>(a(z) %1 csomag hozza)</translation>
    </message>
    <message>
        <source>no display could be reached (DISPLAY is not set)</source>
        <translation>nem érhető el kijelző (a DISPLAY nincs beállítva)</translation>
    </message>
    <message>
        <source>the display &quot;%1&quot; could not be reached</source>
        <translation>a(z) „%1” kijelző nem érhető el</translation>
    </message>
    <message>
        <source>the Wayland display &quot;%1&quot; could not be reached</source>
        <translation>a(z) „%1” Wayland-kijelző nem érhető el</translation>
    </message>
    <message>
        <source>the platform &quot;%1&quot; could not be started</source>
        <translation>a(z) „%1” platform nem indítható el</translation>
    </message>
    <message>
        <source>no platform could be loaded</source>
        <translation>egy platform sem tölthető be</translation>
    </message>
    <message>
        <source>the available ones are %1</source>
        <translation>az elérhetők: %1</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>nem nyílhat ablak: %1</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Vizsgáló</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Komponensek</translation>
    </message>
    <message>
        <source>Properties and events</source>
        <translation>Tulajdonságok és események</translation>
    </message>
    <message>
        <source>Refusal</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>&amp;Pick on the form</source>
        <translation>&amp;Kiválasztás az ablakon</translation>
    </message>
    <message>
        <source>Click a control on the form to select it here</source>
        <translation>Kattints egy vezérlőre az ablakon, és itt kijelölődik</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Szünet</translation>
    </message>
    <message>
        <source>&amp;Only the selected component&apos;s events</source>
        <translation>&amp;Csak a kijelölt komponens eseményei</translation>
    </message>
    <message>
        <source>Events as they come</source>
        <translation>Az események érkezésük sorrendjében</translation>
    </message>
    <message>
        <source>%1 was not set: %2</source>
        <translation>%1 nem állítható be: %2</translation>
    </message>
    <message>
        <source>%1 – inspector</source>
        <translation>%1 – vizsgáló</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponens</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Osztály</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nincs)</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Tulajdonság</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Esemény</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>A bitkép</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>A vezérlő</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Az ablak</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; nem egész szám</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is none of %2</source>
        <translation>&apos;%1&apos; nincs ezek között: %2</translation>
    </message>
    <message>
        <source>%1 of %2 x %3 pixels is too large: at most %4 a side and %5 in all</source>
        <translation>%1 túl nagy: %2 x %3 képpont; oldalanként legfeljebb %4, összesen legfeljebb %5 képpont lehet</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1. sor, %2. oszlop</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>kijelölve</translation>
    </message>
    <message>
        <source>not selected</source>
        <translation>nincs kijelölve</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elem</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>%1&apos;s constructor</source>
        <translation>%1 konstruktora</translation>
    </message>
    <message>
        <source>%1 cannot be its own parent</source>
        <translation>%1 nem lehet a saját szülője</translation>
    </message>
    <message>
        <source>%1 cannot be the parent of %2: %1 lies inside %2</source>
        <translation>%1 nem lehet %2 szülője: %1 %2 belsejében van</translation>
    </message>
    <message>
        <source>
Options:
  --events        Write one line to standard error for every event that reaches a handler:
                  the milliseconds since start, the component and event, the event&apos;s arguments
                  and the handler. What a handler causes while it runs is indented under it.
  --events=NAMES  The same for the components and events named, separated by commas
                  (--events=OnClick, --events=bGomb,Kep); with all among the names
                  (--events=all, --events=all,OnMouseDown) also the events with no handler.
  --inspect       Open the inspector beside the window: the components as a tree, the
                  selected one&apos;s properties and events, which can be changed while it runs, and
                  the events as they come, the lines --events writes (with --events=NAMES, only
                  those).
  -h, --help      Displays help on commandline options.
  -v, --version   Displays version information.

The log never holds the window up: lines that a slow reader cannot take at once wait, those
that do not fit are dropped and counted in one line (&quot;... 1 287 lines dropped&quot;), and a reader
that goes away ends the log, not the program.

Qt&apos;s own options are taken as Qt takes them, the value after a space or an equals sign:
-platform NAME, -display DISPLAY, -geometry WxH+X+Y, -title TITLE, -stylesheet FILE, -reverse,
-platformtheme NAME, -platformpluginpath PATH, -plugin NAME, -session ID, -name NAME,
-visual ID, -testability, -widgetcount, -dograb, -nograb. The programs keep their own look
and icon: -style and -icon are refused.

Exit status: 0 when the window closes, 1 when no window can open (no display),
2 for a bad option or a name that --events does not know, 3 when an error in the
window&apos;s constructor ends the program before the window opens (standard error says what
and where).
</source>
        <translation>
Kapcsolók:
  --events        Minden eseményről, amely egy kezelőhöz ér, egy sort ír a szabványos
                  hibakimenetre: az indulás óta eltelt ezredmásodperceket, a komponenst és az
                  eseményt, az esemény argumentumait és a kezelőt. Amit egy kezelő futás közben
                  kivált, az beljebb kezdődik alatta.
  --events=NEVEK  Ugyanez a megnevezett komponensekre és eseményekre, vesszővel elválasztva
                  (--events=OnClick, --events=bGomb,Kep); ha az all is a nevek között van
                  (--events=all, --events=all,OnMouseDown), a kezelő nélküli eseményekre is.
  --inspect       Az ablak mellett megnyitja a vizsgálót: a komponensek fáját, a kijelölt
                  komponens tulajdonságait és eseményeit, amelyek futás közben is
                  megváltoztathatók, és az érkező eseményeket, a --events sorait
                  (--events=NEVEK mellett csak azokat).
  -h, --help      Kiírja a kapcsolók leírását.
  -v, --version   Kiírja a változatot.

A napló sosem tartja fel az ablakot: amit a lassú olvasó nem tud azonnal átvenni, az vár, ami
nem fér el, az elveszik, és egy sorban megszámolva jelenik meg („... 1 287 sor elveszett”); ha a
naplót olvasó program kilép, a napló leáll, a program nem.

A Qt saját kapcsolói úgy működnek, ahogy a Qt várja őket, az értékkel szóköz vagy egyenlőségjel
után: -platform NÉV, -display KIJELZŐ, -geometry SZxM+X+Y, -title CÍM, -stylesheet FÁJL,
-reverse, -platformtheme NÉV, -platformpluginpath ÚTVONAL, -plugin NÉV, -session AZONOSÍTÓ,
-name NÉV, -visual AZONOSÍTÓ, -testability, -widgetcount, -dograb, -nograb. A programok
megtartják saját kinézetüket és ikonjukat: a -style és az -icon kapcsolót elutasítják.

Kilépési kód: 0, ha az ablak bezárul, 1, ha nem nyílhat ablak (nincs kijelző),
2 hibás kapcsolóra vagy olyan névre, amelyet a --events nem ismer, 3, ha az ablak
konstruktorában történt hiba még az ablak megnyílása előtt véget vet a programnak (a
szabványos hibakimenet megmondja, mi történt és hol).
</translation>
    </message>
    <message>
        <source>%1 read through a null pointer</source>
        <translation>%1 null mutatón át olvasott</translation>
    </message>
    <message>
        <source>%1 wrote through a null pointer</source>
        <translation>%1 null mutatón át írt</translation>
    </message>
    <message>
        <source>%1 read through a wild pointer (address %2)</source>
        <translation>%1 vad mutatón át olvasott (cím: %2)</translation>
    </message>
    <message>
        <source>%1 wrote through a wild pointer (address %2)</source>
        <translation>%1 vad mutatón át írt (cím: %2)</translation>
    </message>
    <message>
        <source>%1 divided an integer by zero</source>
        <translation>%1 egész számot osztott nullával</translation>
    </message>
    <message>
        <source>%1 divided the smallest integer by -1, whose result does not fit</source>
        <translation>%1 a legkisebb egész számot osztotta −1-gyel, és az eredmény nem fér el</translation>
    </message>
    <message>
        <source>%1 divided an integer by zero, or the smallest one by -1</source>
        <translation>%1 egész számot osztott nullával, vagy a legkisebbet −1-gyel</translation>
    </message>
    <message>
        <source>%1 ran out of stack: a function calls itself without end</source>
        <translation>%1 kifogyott a veremből: egy függvény vég nélkül hívja önmagát</translation>
    </message>
    <message>
        <source>%1 used memory that is not there (address %2)</source>
        <translation>%1 nem létező memóriát használt (cím: %2)</translation>
    </message>
    <message>
        <source>%1, at %2</source>
        <translation>%1, itt: %2</translation>
    </message>
    <message>
        <source>%1 threw an int: %2</source>
        <translation>%1 egy int értéket dobott: %2</translation>
    </message>
    <message>
        <source>%1 threw a double: %2</source>
        <translation>%1 egy double értéket dobott: %2</translation>
    </message>
    <message>
        <source>%1 threw a text: &quot;%2&quot;</source>
        <translation>%1 egy szöveget dobott: „%2”</translation>
    </message>
    <message>
        <source>%1 threw a string: &quot;%2&quot;</source>
        <translation>%1 egy stringet dobott: „%2”</translation>
    </message>
    <message>
        <source>%1 threw a value of the type %2</source>
        <translation>%1 egy %2 típusú értéket dobott</translation>
    </message>
    <message>
        <source>%1 used %2 through a null pointer</source>
        <translation>%1 null mutatón át használta ezt: %2</translation>
    </message>
    <message>
        <source>%1 used a component after it was freed</source>
        <translation>%1 egy komponenst használt, miután az felszabadult</translation>
    </message>
    <message>
        <source>read through a null pointer</source>
        <translation>null mutatón át olvasott</translation>
    </message>
    <message>
        <source>wrote through a null pointer</source>
        <translation>null mutatón át írt</translation>
    </message>
    <message>
        <source>read through a wild pointer</source>
        <translation>vad mutatón át olvasott</translation>
    </message>
    <message>
        <source>wrote through a wild pointer</source>
        <translation>vad mutatón át írt</translation>
    </message>
    <message>
        <source>divided an integer by zero</source>
        <translation>egész számot osztott nullával</translation>
    </message>
    <message>
        <source>divided the smallest integer by -1</source>
        <translation>a legkisebb egész számot osztotta -1-gyel</translation>
    </message>
    <message>
        <source>divided an integer by zero, or the smallest one by -1</source>
        <translation>egész számot osztott nullával, vagy a legkisebbet -1-gyel</translation>
    </message>
    <message>
        <source>ran out of stack</source>
        <translation>kifogyott a veremből</translation>
    </message>
    <message>
        <source>used memory that is not there (a bus error)</source>
        <translation>nem létező memóriát használt (buszhiba)</translation>
    </message>
    <message>
        <source>used a function of the layer through a null pointer</source>
        <translation>null mutatón át használta a réteg egy függvényét</translation>
    </message>
    <message>
        <source>used a component after it was freed</source>
        <translation>egy komponenst használt, miután az felszabadult</translation>
    </message>
    <message>
        <source> (address </source>
        <translation> (cím: </translation>
    </message>
    <message>
        <source> in </source>
        <translation>, függvény: </translation>
    </message>
    <message>
        <source> at </source>
        <translation>, itt: </translation>
    </message>
    <message>
        <source>, in the layer&apos;s code</source>
        <translation>, a réteg kódjában</translation>
    </message>
    <message>
        <source>, while a handler ran</source>
        <translation>, egy kezelő futása közben</translation>
    </message>
    <message>
        <source>, where no handler runs</source>
        <translation>, kezelőn kívül</translation>
    </message>
    <message>
        <source>, in a function that may not throw (noexcept)</source>
        <translation>, kivételt nem dobható (noexcept) függvényben</translation>
    </message>
    <message>
        <source>: the program ends</source>
        <translation>: a program véget ér</translation>
    </message>
</context>
</TS>
