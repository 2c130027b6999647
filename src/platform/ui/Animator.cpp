/*
 * Holds named parameters in a list searched from the front, where name and kind together identify
 * an entry, so a bool and a trigger of the same name are separate. Setters add what is missing,
 * while getters only search and answer false or zero for an unknown parameter. Bools and triggers
 * share one value field; a trigger stays set until it is consumed or reset.
 */
#include "platform/ui/Animator.h"

namespace eng {

const Animator::Parameter* Animator::find(std::string_view name, ParameterKind kind) const {
    for (const Parameter& parameter : parameters_) {
        if (parameter.kind == kind && parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

Animator::Parameter& Animator::findOrAdd(std::string_view name, ParameterKind kind) {
    if (const Parameter* found = find(name, kind)) {
        // find() returns a const pointer only because it is a const method; this method may modify
        // the entry.
        return const_cast<Parameter&>(*found);
    }
    Parameter& added = parameters_.emplace_back();
    added.name = name;
    added.kind = kind;
    return added;
}

void Animator::setBool(std::string_view name, bool value) {
    findOrAdd(name, ParameterKind::Bool).boolValue = value;
}

bool Animator::getBool(std::string_view name) const {
    const Parameter* found = find(name, ParameterKind::Bool);
    return found != nullptr && found->boolValue;
}

void Animator::setTrigger(std::string_view name) {
    findOrAdd(name, ParameterKind::Trigger).boolValue = true;
}

void Animator::resetTrigger(std::string_view name) {
    // Unlike setTrigger(), this adds nothing for an unknown name, so hasParameter() still reports
    // it as absent.
    if (const Parameter* found = find(name, ParameterKind::Trigger)) {
        const_cast<Parameter*>(found)->boolValue = false;
    }
}

bool Animator::getTrigger(std::string_view name) const {
    const Parameter* found = find(name, ParameterKind::Trigger);
    return found != nullptr && found->boolValue;
}

bool Animator::consumeTrigger(std::string_view name) {
    const Parameter* found = find(name, ParameterKind::Trigger);
    if (found == nullptr || !found->boolValue) {
        return false;
    }
    // Clearing on read makes a trigger fire once: after two setTrigger() calls in a row, the first
    // consumeTrigger() returns true and the second false.
    const_cast<Parameter*>(found)->boolValue = false;
    return true;
}

void Animator::setFloat(std::string_view name, float value) {
    findOrAdd(name, ParameterKind::Float).floatValue = value;
}

float Animator::getFloat(std::string_view name) const {
    const Parameter* found = find(name, ParameterKind::Float);
    return found != nullptr ? found->floatValue : 0.f;
}

void Animator::setInteger(std::string_view name, int value) {
    findOrAdd(name, ParameterKind::Integer).intValue = value;
}

int Animator::getInteger(std::string_view name) const {
    const Parameter* found = find(name, ParameterKind::Integer);
    return found != nullptr ? found->intValue : 0;
}

bool Animator::hasParameter(std::string_view name, ParameterKind kind) const {
    return find(name, kind) != nullptr;
}

} // namespace eng
