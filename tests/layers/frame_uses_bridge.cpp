// A frame source may use what lies below it: the host bridge, the tables, the saved state.
#include "Entity/SoundList.h"
#include "bridge/SoundManage.h"
#include "data/SaveManage.h"
#include "engine/anim/LayoutReader.h"
#include "frame/Form.h"
