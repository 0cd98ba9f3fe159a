// A small HTTP server of the tests on 127.0.0.1: it answers GET requests from a table of
// pages on its own thread and records the paths asked for.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <map>
#include <string>
#include <vector>

class LoopbackHttp
{
public:
    LoopbackHttp();
    ~LoopbackHttp();
    bool Start();  // on a free port
    void Stop();
    int Port() const { return m_port; }
    std::string Url(const std::string& path) const;
    // path -> (content type, body); anything else is answered 404.
    void SetPage(const std::string& path, const std::string& type, const std::string& body);
    std::vector<std::string> Requests();

private:
    static DWORD WINAPI Thread(LPVOID self);
    void Serve(SOCKET s);

    SOCKET m_listen;
    int m_port;
    HANDLE m_thread;
    CRITICAL_SECTION m_lock;
    std::map<std::string, std::pair<std::string, std::string>> m_pages;
    std::vector<std::string> m_requests;
};
