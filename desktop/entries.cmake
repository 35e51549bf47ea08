# What each window program's menu entry says about it, and which entries start in the folder of
# the installed sample files. The entry's name is the window's caption, given to window_program.
set(desktop_comment_sketcher "Draw with the mouse, freehand or in rubber-band straight lines")
set(desktop_comment_ballgame "A ball-and-paddle game driven by a timer and the arrow keys")
set(desktop_comment_slider "A 3 × 3 sliding puzzle of buttons made at run time")
set(desktop_comment_watcher "Two eyes whose pupils follow the mouse pointer")
set(desktop_comment_runaway "A button that wanders about its window until it is clicked")
set(desktop_comment_listmover "Move items between two sorted lists")
set(desktop_comment_piclist "A list whose rows the program draws, each with a picture")
set(desktop_comment_clicklabels "A label wherever the mouse is pressed, showing the coordinates")
set(desktop_comment_echoes "A text field echoed into three others at three different events")
set(desktop_comment_blankform "An empty window, the bare frame of every window program")

# piclist reads SMILE.BMP from its working folder.
set(desktop_in_data_dir piclist)
