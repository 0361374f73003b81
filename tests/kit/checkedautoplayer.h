#pragma once

#include "autoplayer.h"

#include <gtest/gtest.h>

// The automatic player inside a test: a rule the stand breaks fails the test at the frame it
// broke, while the play goes on to show what followed.
class CheckedAutoplayer : public Autoplayer {
  public:
    using Autoplayer::Autoplayer;

  protected:
    void ruleBroken(const std::string& rule) override { ADD_FAILURE() << rule; }
};
