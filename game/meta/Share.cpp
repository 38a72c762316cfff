#include "meta/Share.h"

#include "engine/platform/NativeServices.h"

void Share::Send() {
    if (!msg.empty()) engine::NativeServices::ShareText(msg);
    else if (!image.empty()) engine::NativeServices::ShareImage(image);
}

void Comment::Send() {
    const char* identifier = "minekeep";  // the application's identifier; nothing rates it here
    (void)identifier;
}
