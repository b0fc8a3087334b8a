# Warning and sanitizer flags shared by every target of the project.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
if(DICHOTOMIE_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()
# The hardening Debian builds its packages with.
if(EMSCRIPTEN)
  # WebAssembly keeps its stack and code out of reach of the program's data:
  # Debian's emscripten has no stack protector's guard to link with.
elseif(WIN32)
  # Windows' own hardening: a relocatable image (address space layout
  # randomisation) and no code run from data pages.
  target_link_options(project_options INTERFACE -Wl,--dynamicbase,--nxcompat)
else()
  target_compile_options(project_options INTERFACE -fstack-protector-strong
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  target_link_options(project_options INTERFACE -Wl,-z,relro,-z,now)
endif()
if(DICHOTOMIE_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
