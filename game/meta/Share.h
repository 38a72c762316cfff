#pragma once
// The native share sheet and the rating hook.
#include <string>

#include "framework/core/MonoSingleton.h"

class Share : public DezureduzE::MonoSingleton<Share> {
public:
    // Resource path of an image to share when there is no text.
    std::string image;
    std::string msg = "helle world";

    // The text when there is one, else the image when there is one, else nothing.
    void Send();
};

class Comment : public DezureduzE::MonoSingleton<Comment> {
public:
    // Reads the application's identifier; the rating itself is not offered.
    void Send();
};
