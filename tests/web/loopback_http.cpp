// See loopback_http.h.
#include "loopback_http.h"

#include <stdio.h>
#include <string.h>

// Serves the pages of m_pages over HTTP on the loopback address, one connection at a time, and
// records the path of each request it has read. Start binds a port and launches Thread, which
// passes accepted sockets to Serve until Stop closes the listening one. m_lock guards m_pages and
// m_requests, which the server thread shares with the callers of SetPage and Requests. Url needs
// the port found by Start, so call it afterwards.
LoopbackHttp::LoopbackHttp() : m_listen(INVALID_SOCKET), m_port(0), m_thread(NULL)
{
    InitializeCriticalSection(&m_lock);
}

LoopbackHttp::~LoopbackHttp()
{
    // Must come before the lock is deleted, since the server thread enters it in Serve.
    Stop();
    DeleteCriticalSection(&m_lock);
}

bool LoopbackHttp::Start()
{
    WSADATA wsa;
    if (WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
        return false;
    m_listen = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_listen == INVALID_SOCKET)
        return false;
    // The port is left at 0, which lets the system pick a free one; getsockname then reads it back
    // for m_port.
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int len = sizeof a;
    if (bind(m_listen, (sockaddr*)&a, sizeof a) != 0 || listen(m_listen, 8) != 0 ||
        getsockname(m_listen, (sockaddr*)&a, &len) != 0)
        return false;
    m_port = ntohs(a.sin_port);
    m_thread = CreateThread(NULL, 0, &Thread, this, 0, NULL);
    return m_thread != NULL;
}

void LoopbackHttp::Stop()
{
    if (m_listen != INVALID_SOCKET) {
        // Closing the socket makes the blocked accept fail, which ends Thread; waiting first would
        // only run into the timeout.
        closesocket(m_listen);
        m_listen = INVALID_SOCKET;
    }
    if (m_thread) {
        WaitForSingleObject(m_thread, 5000);
        CloseHandle(m_thread);
        m_thread = NULL;
        WSACleanup();
    }
}

std::string LoopbackHttp::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void LoopbackHttp::SetPage(const std::string& path, const std::string& type, const std::string& body)
{
    EnterCriticalSection(&m_lock);
    m_pages[path] = std::make_pair(type, body);
    LeaveCriticalSection(&m_lock);
}

std::vector<std::string> LoopbackHttp::Requests()
{
    EnterCriticalSection(&m_lock);
    std::vector<std::string> r = m_requests;
    LeaveCriticalSection(&m_lock);
    return r;
}

DWORD WINAPI LoopbackHttp::Thread(LPVOID p)
{
    LoopbackHttp* self = (LoopbackHttp*)p;
    for (;;) {
        SOCKET s = accept(self->m_listen, NULL, NULL);
        if (s == INVALID_SOCKET)
            return 0;
        self->Serve(s);
        closesocket(s);
    }
}

void LoopbackHttp::Serve(SOCKET s)
{
    std::string req;
    char buf[2048];
    while (req.find("\r\n\r\n") == std::string::npos && req.size() < 65536) {
        int n = recv(s, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        req.append(buf, size_t(n));
    }
    std::string path;
    size_t sp = req.find(' ');
    // For "GET /a HTTP/1.0" the spaces are at 3 and 6, so path is the 2 characters from 4, "/a".
    // With fewer than two spaces it stays empty.
    size_t sp2 = sp == std::string::npos ? sp : req.find(' ', sp + 1);
    if (sp2 != std::string::npos)
        path = req.substr(sp + 1, sp2 - sp - 1);
    std::string type = "text/plain", body = "not found", status = "404 Not Found";
    EnterCriticalSection(&m_lock);
    m_requests.push_back(path);
    auto it = m_pages.find(path);
    if (it != m_pages.end()) {
        // Copied, so the lock is not held while sending.
        type = it->second.first;
        body = it->second.second;
        status = "200 OK";
    }
    LeaveCriticalSection(&m_lock);
    std::string reply = "HTTP/1.0 " + status + "\r\nContent-Type: " + type +
                        "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    send(s, reply.data(), int(reply.size()), 0);
    shutdown(s, SD_SEND);
    // Reads on until the client closes, because closing with unread data can reset the connection
    // and lose the reply.
    while (recv(s, buf, sizeof buf, 0) > 0) {
    }
}
