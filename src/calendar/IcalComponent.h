// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libical/ical.h>

#include <memory>

// libical's components, freed when their owner goes. What is added to a
// parent belongs to the parent and is not held here. Only calendar/ sees
// libical: nothing of it leaves this folder.
namespace MainM {

struct ComponentFree
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

} // namespace MainM
