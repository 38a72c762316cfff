#include "meta/Share.h"

#include "engine/platform/NativeServices.h"

void Share::Send() {
    if (!msg.empty()) engine::NativeServices::ShareText(msg);
    else if (!image.empty()) engine::NativeServices::ShareImage(image);
}

// Rating needs only the application's identifier, and there is no store to rate in here.
void Comment::Send() {}
