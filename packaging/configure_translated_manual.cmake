# Fills the placeholders of a manual page po4a has translated, at build
# time, since the build makes the page. po4a writes no page it has not
# wholly translated, and the build removes the last one before asking, so
# a missing page here is a catalogue that lacks a translation.
# Usage: cmake -Dinput=<po4a's page> -Doutput=<page> -D<each @VARIABLE@>=... -P this file
if(NOT EXISTS ${input})
    message(FATAL_ERROR "po4a did not write ${input}: its catalogue is not wholly translated "
        "(msgfmt --check --statistics on the .po says what is missing)")
endif()
configure_file(${input} ${output} @ONLY)
