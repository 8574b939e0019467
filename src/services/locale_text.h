// Components that fill text fields from the language packs, when they are created and after every reload.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event_signal.h"

namespace frelbix {

class Text;

class LocaleFollower : public Component {
protected:
    virtual void Fill() = 0;

private:
    void OnCreate() override;

    Subscription changes;
};

// Any number of fields.
class Locale : public LocaleFollower {
public:
    struct KeyTextPair {
        std::string key;
        Ref<Text> text;
    };

    explicit Locale(std::vector<KeyTextPair> listText = {}) : listText(std::move(listText)) {}

    std::vector<KeyTextPair> listText;

private:
    void Fill() override;
};

// One field.
class LocaleSingle : public LocaleFollower {
public:
    LocaleSingle(Ref<Text> uiText, std::string localeKey) : uiText(uiText), localeKey(std::move(localeKey)) {}

    Ref<Text> uiText;
    std::string localeKey;
    bool FontChange = true;

private:
    void Fill() override;
};

// Korean, Japanese and Russian get a line spacing of their own.
class LocaleLineSpacing : public LocaleFollower {
public:
    LocaleLineSpacing(Ref<Text> uiText, float enSpacing, float koSpacing)
        : uiText(uiText), enSpacing(enSpacing), koSpacing(koSpacing) {}

    Ref<Text> uiText;
    float enSpacing;
    float koSpacing;

private:
    void Fill() override;
};

}  // namespace frelbix
