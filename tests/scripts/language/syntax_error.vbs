' A syntax error anywhere stops the whole text before any statement runs.
Echo "never printed"
x = (1 + 2
Echo "nor this"
' expect error: 1006 line 3
