# A program on the web backend is one page: its script and its WebAssembly,
# deflated, inside the shell page.html, made by make-page.py.
set(FORMS_PAGE_DIR ${CMAKE_CURRENT_LIST_DIR})
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# What the page's script needs of the runtime, and no more: it is given the
# WebAssembly (wasmBinary) rather than fetching it, and runs on a page only.
# Text decoding is left as the runtime has it: its TextDecoder-only form
# leaves the code it replaces after a return, which Firefox warns of.
target_link_options(forms INTERFACE
  -lembind "SHELL:--pre-js ${FORMS_PAGE_DIR}/page.js"
  -sENVIRONMENT=web -sINCOMING_MODULE_JS_API=[wasmBinary] -sDYNAMIC_EXECUTION=0
  -sSUPPORT_LONGJMP=0 -sMALLOC=emmalloc)
set_property(TARGET forms PROPERTY INTERFACE_LINK_DEPENDS ${FORMS_PAGE_DIR}/page.js)

# target.html beside target's own .js and .wasm; with ICON, a PNG, the page's
# icon, inside the page (the images given to SetIcon are the other backends').
#
# A page catches exceptions only in the functions that have a catch: the
# layer's CallEventHandler and those named after CATCHING, by their source
# names (Class::Function; functions that take no arguments). The code
# that would let every other function catch one would make the page half as
# large again, and none of them catches. An exception passing through such a
# function does not run its destructors: what that function held is not freed,
# a few bytes for each error shown. tests/web/catch-sites.py finds every catch
# in the sources, so that none is missed here.
function(forms_page target)
  cmake_parse_arguments(PARSE_ARGV 1 PAGE "" "ICON" CATCHING)
  set(FORMS_PAGE_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(catching _ZN5forms16CallEventHandlerERKNSt3__28functionIFvvEEE)  # forms::CallEventHandler
  foreach(name IN LISTS PAGE_CATCHING)
    # The linker's name of a function without arguments: A::f is _ZN1A1fEv, f is _Z1fv.
    string(REPLACE "::" ";" parts "${name}")
    set(mangled "")
    foreach(part IN LISTS parts)
      string(LENGTH "${part}" length)
      string(APPEND mangled "${length}${part}")
    endforeach()
    if(name MATCHES "::")
      list(APPEND catching "_ZN${mangled}Ev")
    else()
      list(APPEND catching "_Z${mangled}v")
    endif()
  endforeach()
  list(JOIN catching "," catching)
  target_link_options(${target} PRIVATE "-sEXCEPTION_CATCHING_ALLOWED=[${catching}]")
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.html)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${Python3_EXECUTABLE} ${FORMS_PAGE_DIR}/make-page.py ${FORMS_PAGE_DIR}/page.html
            $<TARGET_FILE:${target}> ${CMAKE_CURRENT_BINARY_DIR}/${target}.wasm ${page} ${PAGE_ICON}
    BYPRODUCTS ${page}
    COMMENT "Making ${target}.html"
    VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${FORMS_PAGE_DIR}/page.html ${FORMS_PAGE_DIR}/make-page.py
                                                           ${PAGE_ICON})
endfunction()
