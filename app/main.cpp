/*
 * Runs FVesk as the main form until it closes.
 */
#include "platform/Application.h"
#include "app/MainIcon.h"
#include "window/VeskU.h"

// `application` must come first: the later lines reach it through forms::Application.
int main(int, char** argv) {
    forms::TApplication application(argv[0]);
    forms::Application->SetIcon(MainIcon());
    forms::Application->CreateForm(FVesk);
    return forms::Application->Run();
}
