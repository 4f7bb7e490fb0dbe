# Runs one probe script in a fresh working folder that holds the game's locale
# files, and compares what it prints with SCRIPT's .expected file.
# A script's first line may read "# args: ..." to pass options to the probe.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(CREATE_LINK ${SOURCE_DIR}/locale ${WORK_DIR}/locale SYMBOLIC)

file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
set(args "")
if(first_line MATCHES "^# args: (.*)$")
    separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()

string(REGEX REPLACE "\\.probe$" ".expected" expected_file ${SCRIPT})
execute_process(COMMAND ${PROBE} ${args} ${SCRIPT}
                WORKING_DIRECTORY ${WORK_DIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${expected_file} expected)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "probe exited with ${rc}\n${err}\n--- output ---\n${out}")
endif()
if(NOT out STREQUAL expected)
    file(WRITE ${WORK_DIR}/actual.txt "${out}")
    message(FATAL_ERROR "output differs from ${expected_file}\n--- expected ---\n${expected}--- actual ---\n${out}\n${err}")
endif()
