// A behaviour that a node carries under a name, so that it needs no subclass for it.
#pragma once

#include <string>

#include "engine/Ref.h"

class Node;

class Component : public Object {
public:
    explicit Component(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Node* owner() const { return owner_; }

protected:
    virtual void onAdd() {}
    virtual void onRemove() {}
    virtual void onEnter() {}
    virtual void onExit() {}

private:
    friend class Node;

    std::string name_;
    Node* owner_ = nullptr;
};
