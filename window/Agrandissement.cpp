/*
 * Lets the keyboard change a form's zoom and keeps the result in the settings. Each key handler
 * runs `avant`, works out a zoom from the form's current one and ends in Agrandit, which limits,
 * applies and stores it.
 */
#include "window/Agrandissement.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Settings.h"
#include "window/model/Reglages.h"

void Agrandit(forms::TForm& form, std::string_view reglage, int percent) {
    percent = std::clamp(percent, vesk::Zooms.front(), vesk::Zooms.back());
    if (percent == form.Zoom()) return;
    form.SetZoom(percent);
    forms::WriteSetting(reglage, percent);
}

void Agrandissable(forms::TForm& form, std::string_view reglage, std::function<void()> avant) {
    // The handlers outlive this call, so they hold their own copy of the name: the view's text may
    // be gone when a key is pressed.
    const auto touche = [&form, nom = std::string(reglage), avant = std::move(avant)](int (*vers)(int)) {
        return [&form, nom, avant, vers] {
            if (avant) avant();
            Agrandit(form, nom, vers(form.Zoom()));
        };
    };
    form.OnKey(forms::Key::CtrlPlus, touche(vesk::ZoomSuivant));
    form.OnKey(forms::Key::CtrlMinus, touche(vesk::ZoomPrecedent));
    form.OnKey(forms::Key::Ctrl0, touche([](int) { return vesk::Zooms.front(); }));
    const int zoom = forms::ReadSetting(reglage, vesk::Zooms.front(), vesk::Zooms.front(), vesk::Zooms.back());
    if (zoom != vesk::Zooms.front()) form.SetZoom(zoom);
}
