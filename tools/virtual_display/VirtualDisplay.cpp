#include "virtual_display/VirtualDisplay.h"

#include <QByteArray>

#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velk {
namespace {

[[noreturn]] void becomeServer(int announceTo)
{
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(nowhere, stream);
    const QByteArray descriptor = QByteArray::number(announceTo);
    execlp("Xvfb", "Xvfb", "-displayfd", descriptor.constData(), "-screen", "0", "1300x2300x24", "-dpi", "96",
           "-nolisten", "tcp", "-noreset", nullptr);
    _exit(127);
}

QByteArray readLine(int descriptor)
{
    QByteArray line;
    for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

} // namespace

void keepGraphicsDriverLoaded()
{
#ifdef VELK_GL_DRIVER
    // Mesa unloads its driver at exit, when what the driver keeps for the whole run shows as leaks of no
    // known library. Kept loaded, the driver still holds them.
    dlopen(VELK_GL_DRIVER, RTLD_LAZY | RTLD_NODELETE);
#endif
}

#ifdef VELK_GL_DRIVER
/// The session bus connection that Qt opens keeps a buffer of libdbus until a shutdown that never comes.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
#endif

VirtualDisplay::VirtualDisplay()
{
    int channel[2];
    if (pipe(channel) != 0 || (m_server = fork()) < 0)
        qFatal("Cannot start Xvfb");
    if (m_server == 0)
        becomeServer(channel[1]);

    close(channel[1]);
    const QByteArray number = readLine(channel[0]);
    close(channel[0]);
    if (number.isEmpty())
        qFatal("Xvfb did not start");

    qputenv("DISPLAY", ":" + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Software rendering would otherwise start a thread per core in each of the programs.
    if (!qEnvironmentVariableIsSet("LP_NUM_THREADS"))
        qputenv("LP_NUM_THREADS", "2");
}

VirtualDisplay::~VirtualDisplay()
{
    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
}

} // namespace velk
