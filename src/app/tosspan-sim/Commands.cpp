#include "Commands.h"

const SimCommand kSimCommands[] = {
    {nullptr, nullptr, nullptr},
};
