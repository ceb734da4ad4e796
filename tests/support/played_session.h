// A session started with two names, after the throws a test lists.
#pragma once

#include "core/session.h"
#include "core/throw_dice.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvelo::testing {

inline Session Played(const std::vector<Faces>& throws)
{
    Session session;
    StartSession(session, "Ana Gonçalves", "Rui");
    ScriptedDice dice;
    for (const Faces& faces : throws) {
        dice.Add(faces.die1, faces.die2);
        EXPECT_TRUE(ThrowDice(session, dice).has_value());
    }
    return session;
}

} // namespace tarvelo::testing
