# The layer check on a small tree of its own: it must name every wrong include, whatever way it
# is written, and none of the right ones. A check that passes everything would otherwise pass
# the real sources without a word.
#
#   cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P catches_upward.cmake
cmake_minimum_required(VERSION 3.22)
file(REMOVE_RECURSE "${WORK}")

# file, then its include lines
set(tree
  "calc/a.h|#include <cmath>|#include \"calc/b.h\"|#include <queue>"
  "calc/b.h|#include <QString>"
  "analysis/a.cpp|#include \"analysis/a.h\"|#include \"calc/a.h\"|#include \"texts/a.h\""
  "analysis/a.h|  #  include <texts/a.h>"
  "analysis/deeper/a.cpp|#include \"../../extras/a.h\"|#include <QtCore/qglobal.h>"
  "texts/a.h|#include \"a_beside.h\"|#include \"missing/generated.h\""
  "texts/a_beside.h|#include <qstring.h>"
  "draw/a.cpp|#include <QPainter>|#include <QMenu>|#include \"texts/a.h\"|#include \"window/a.h\""
  "extras/a.h|#include \"draw/a.h\"|#include \"tests/support/fake.h\""
  "draw/a.h|#include <QtWidgets/QLabel>"
  "window/a.h|#include <QWidget>|#include \"extras/a.h\"|#include \"app/a.h\""
  "app/a.h|#include \"window/a.h\"|#include \"calc/a.h\""
  "tests/support/fake.h|#include \"window/a.h\""
)
foreach(entry IN LISTS tree)
  string(REPLACE "|" ";" parts "${entry}")
  list(POP_FRONT parts file)
  list(JOIN parts "\n" text)
  file(WRITE "${WORK}/${file}" "${text}\n")
endforeach()
file(WRITE "${WORK}/widgets/QMenu" "")
file(WRITE "${WORK}/widgets/QLabel" "")

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -DWIDGETS_HEADERS=${WORK}/widgets
                        -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")

set(failures "")
if(result EQUAL 0)
  list(APPEND failures "the check passed a tree with wrong includes")
endif()
set(named
  "calc/b.h: #include <QString>"
  "analysis/a.cpp: #include \"texts/a.h\""
  "analysis/a.h: #include <texts/a.h>"
  "analysis/deeper/a.cpp: #include \"../../extras/a.h\""
  "analysis/deeper/a.cpp: #include <QtCore/qglobal.h>"
  "texts/a_beside.h: #include <qstring.h>"
  "draw/a.cpp: #include <QMenu>"
  "draw/a.cpp: #include \"window/a.h\""
  "draw/a.h: #include <QtWidgets/QLabel>"
  "extras/a.h: #include \"tests/support/fake.h\""
  "window/a.h: #include \"app/a.h\""
)
foreach(line IN LISTS named)
  string(FIND "${out}" "${line}:" at)
  if(at LESS 0)
    list(APPEND failures "not named: ${line}")
  endif()
endforeach()
set(right
  "calc/a.h: #include" "<queue>" "analysis/a.cpp: #include \"analysis"
  "analysis/a.cpp: #include \"calc" "texts/a.h: #include" "<QPainter>"
  "draw/a.cpp: #include \"texts" "extras/a.h: #include \"draw" "window/a.h: #include <QWidget>"
  "window/a.h: #include \"extras" "app/a.h: #include" "tests/support/fake.h: #include")
foreach(line IN LISTS right)
  string(FIND "${out}" "${line}" at)
  if(at GREATER_EQUAL 0)
    list(APPEND failures "named although right: ${line}")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
message("the check names each of 11 wrong includes and none of the right ones")
