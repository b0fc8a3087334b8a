#include "platform/win32/Annotation.h"

// The GUIDs of the annotation service and of the description, defined here.
#include <initguid.h>

#include <oleacc.h>

namespace forms::native {

namespace {

// The service is made on the first description, by the windows that have one,
// with COM loaded then: the main window starts without either.
IAccPropServices* Services() {
    static IAccPropServices* const services = []() -> IAccPropServices* {
        const HMODULE com = LoadLibraryExW(L"ole32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!com) return nullptr;
        using Initialize = HRESULT(WINAPI*)(void*, DWORD);
        using Create = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
        const auto initialize =
            reinterpret_cast<Initialize>(reinterpret_cast<void*>(GetProcAddress(com, "CoInitializeEx")));
        const auto create = reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(com, "CoCreateInstance")));
        if (!initialize || !create) return nullptr;
        const HRESULT started = initialize(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(started) && started != RPC_E_CHANGED_MODE) return nullptr;  // COM in another mode serves too
        IAccPropServices* made = nullptr;
        if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                          reinterpret_cast<void**>(&made)))) {
            return nullptr;
        }
        return made;  // for as long as the program runs
    }();
    return services;
}

}  // namespace

bool Describe(HWND window, int child, const std::wstring& description) {
    IAccPropServices* const services = Services();
    if (!services) return false;
    MSAAPROPID property = PROPID_ACC_DESCRIPTION;
    if (description.empty()) {
        return SUCCEEDED(services->ClearHwndProps(window, OBJID_CLIENT, static_cast<DWORD>(child), &property, 1));
    }
    return SUCCEEDED(services->SetHwndPropStr(window, OBJID_CLIENT, static_cast<DWORD>(child), property,
                                              const_cast<LPWSTR>(description.c_str())));
}

}  // namespace forms::native
