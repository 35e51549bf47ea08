# What ./run debug loads into gdb, so that a learner's program reads as the learner's code.

# A fault stops where the handler made it, before the layer turns it into the error box; 'continue'
# then shows the box and the program goes on.
handle SIGSEGV stop print
handle SIGFPE stop print
handle SIGBUS stop print

# 'step' goes from a handler's line to the next line of the program's own, not into the layer's
# properties, events and delivery, nor into the C++ library.
skip -rfunction ^forms::(ReadOnly)?Property<
skip -rfunction ^forms::(Event|EventProperty)<
skip -rfunction ^forms::Bind<
skip -rfunction ^forms::Weak<
skip -rfunction ^forms::qt::Delivery::
skip -rfunction ^std::
