/*
 * Routes what views and dialogs send to the city into two handlers: action reports go to the
 * dispatch, button and close answers to the dialog answers. startReports must run first; until
 * then reports are dropped and answers reach only the base screen. Each bridge is made before the
 * handler that refers to it.
 */
#include "core/PlayerClass.h"
#include "screens/city/CityAnswerBridge.h"
#include "screens/city/CityDialogAnswers.h"
#include "screens/city/CityReportBridge.h"
#include "screens/city/CityReportDispatch.h"
#include "screens/city/city.h"

namespace game {

void city::startReports() {
    reportBridge_ = std::make_unique<CityReportBridge>(*this);
    reports_ = std::make_unique<CityReportDispatch>(*reportBridge_);
    answerBridge_ = std::make_unique<CityAnswerBridge>(*this);
    answers_ = std::make_unique<CityDialogAnswers>(*getPlayer(), *answerBridge_);
}

void city::actionDelegate(int code, int a, int b, int c) {
    if (reports_) reports_->actionDelegate(code, a, b, c);
}

void city::buttonDelegate(int code, int a, int b, int c) {
    // The base screen handles the code first, and does so even when no answers handler exists yet.
    HostScreen::buttonDelegate(code, a, b, c);
    if (answers_) answers_->buttonDelegate(code, a, b, c);
}

void city::closeDelegate(int code, int a, int b, int c) {
    HostScreen::closeDelegate(code, a, b, c);
    if (answers_) answers_->closeDelegate(code, a);
}

}  // namespace game
