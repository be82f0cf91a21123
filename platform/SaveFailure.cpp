// The one place that turns a save's system error into the cause every save message tells.
#include "platform/SaveFailure.h"

#include "platform/Cp1252.h"

#include <QString>

#include <cerrno>
#include <cstring>

namespace SaveFailure {

std::string cause(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "The disk is full.";
    case EROFS:
    case EACCES:
    case EPERM:
        return "The folder is read-only, or I'm not allowed to write in it.";
    case ENOENT:
    case ENOTDIR:
        return "The folder is missing.";
    default:
        // In the user's language when the system has one; messages are Windows-1252.
        return "The system says: " + Cp1252::fromUnicode(QString::fromLocal8Bit(std::strerror(error))) + ".";
    }
}

std::string told(const std::string& message, int error)
{
    return error == 0 ? message : message + "  " + cause(error);
}

}  // namespace SaveFailure
