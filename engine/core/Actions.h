// Every concrete action and easing in one include, for game code.
#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/ActionsAppearance.h"
#include "engine/core/ActionsEase.h"
#include "engine/core/ActionsFlow.h"
#include "engine/core/ActionsInstant.h"
#include "engine/core/ActionsMove.h"
#include "engine/core/ActionsRepeat.h"
#include "engine/core/ActionsTransform.h"
#include "engine/core/Easing.h"
