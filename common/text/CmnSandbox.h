#pragma once

#include <QByteArray>
#include <QString>

// The platform's application sandbox, reached only through this layer. A sandboxed
// program may open only what the user chose in a system file dialog; to reach such
// a file again later it keeps a security-scoped bookmark of it and starts access
// through the bookmark while the file is in use.
//
// This base class is the layer of a platform without an application sandbox: the
// program is never sandboxed, a bookmark is the path itself (its UTF-8 bytes), and
// access needs no starting. Another layer can be installed in its place.

// The outcome of making bookmark bytes for a path.
enum class ECmnBookmarkCreation
{
    Created,   // the bytes were made
    NoUrl,     // the path could not be turned into a file location
    NoBookmark // the location has no bookmark; the error text says why
};

class CCmnSandbox
{
public:
    virtual ~CCmnSandbox();

    // Whether this process runs inside the sandbox. The program asks it at most once
    // per run, through CmnCheckSandboxEntitlement.
    virtual bool TestEntitlement();
    // The bookmark bytes of a file or folder in *bytes; on failure *error holds the
    // platform's description of it.
    virtual ECmnBookmarkCreation CreateBookmark(const QString& path, QByteArray* bytes, QString* error);
    // The location that bookmark bytes name, in *location; *stale is set when the
    // platform would rather have the bookmark made anew. False with the platform's
    // description of the failure in *error.
    virtual bool ResolveBookmark(const QByteArray& bytes, QString* location, bool* stale, QString* error);
    // Starts access to a resolved location; false when it is refused.
    virtual bool StartAccess(const QString& location);
    // Ends access that StartAccess started.
    virtual void StopAccess(const QString& location);

    static CCmnSandbox& Instance();
    // Installs a layer (not owned); nullptr restores the platform's. The sandbox
    // test is made anew, through the installed layer, at the next question.
    static void Install(CCmnSandbox* sandbox);
};

// Whether the program runs sandboxed. The test is made once per run and its answer
// kept, also when the test itself failed.
bool CmnCheckSandboxEntitlement();
// The same; the rest of the program asks this one.
bool CmnIsSandboxed();

// Whether file names differ by letter case on this platform. Caches keyed by path
// upper-case their keys when it is false.
bool CmnIsFileSystemCaseSensitive();

bool CmnEqualsIgnoringCase(const QString& a, const QString& b);
