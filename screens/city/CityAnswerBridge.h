#pragma once

#include "screens/city/CityDialogAnswers.h"

namespace game {

class city;

/// The city as its dialog answers see it: the lock, toasts, journeys, the progress bar
/// and the popups that asked their own questions.
class CityAnswerBridge : public CityAnswerHost {
public:
    explicit CityAnswerBridge(city& owner) : city_(owner) {}

    bool hasOpenViews() const override;
    void unlock(bool withMenu7) override;
    void toast(std::string_view text) override;
    void feedLine(int kind, std::string_view text) override;
    void saveAll() override;
    void leaveCity() override;
    void lockAndCloseViews() override;
    void closeViews() override;
    void report(int code, int value, int extra) override;
    bool isKnownMap(int mapId) const override;
    int currentMap() const override;
    void resetStageCounter() override;
    void travel(int mapId) override;
    void openProgress(int kind, int value, int neededItem) override;
    void showLevelChange(int level) override;
    void checkArchi(int id) override;
    bool isViewOpen(int tag) const override;
    void forwardAnswer(int tag, int answer) override;
    void enableView(int tag) override;
    void sendCheckin() override;
    void askFanPage() override;

private:
    city& city_;
};

}  // namespace game
