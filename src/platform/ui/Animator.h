#pragma once

#include "platform/core/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The parameters that drive a widget's or a model's animation states: named booleans,
// triggers, floats and integers. The logic sets them; the app reads them to pick and blend
// the animation. A name that was never set reads false or 0. Each kind has its own names
// ("Play" as a boolean and "Play" as a float are two parameters). Setting a name that exists
// allocates nothing; the first set of a new name stores it.
class Animator : public Component {
  public:
    enum class ParameterKind { Bool, Trigger, Float, Integer };
    struct Parameter {
        std::string name;
        ParameterKind kind = ParameterKind::Bool;
        bool boolValue = false; // Bool and Trigger
        float floatValue = 0.f;
        int intValue = 0;
    };

    float speed = 1.f; // playback speed multiplier for the app

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    // A trigger stays set until reset or consumed (by the transition that the app plays).
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getTrigger(std::string_view name) const;
    bool consumeTrigger(std::string_view name); // reads and resets
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    bool hasParameter(std::string_view name, ParameterKind kind) const;
    std::span<const Parameter> parameters() const { return parameters_; }

  private:
    Parameter& findOrAdd(std::string_view name, ParameterKind kind);
    const Parameter* find(std::string_view name, ParameterKind kind) const;

    std::vector<Parameter> parameters_;
};

} // namespace eng
