/*
 * Checks that the client refuses a TLS server whose certificate it has no reason to trust. The
 * certificate is made in memory with OpenSSL, handed to Qt as PEM text and served on a local port.
 * A socket without verification connects first, so that the client's later failure can be put down
 * to trust and not to a broken server.
 */
#include "platform/http/Client.h"
#include "support/Support.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <openssl/pem.h>

namespace velk::http {
namespace {

/// A key and a certificate for 127.0.0.1 whose only fault is that nobody vouches for it.
QSslConfiguration selfSigned()
{
    const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the certificate's own subject, which makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // It is valid from an hour ago until an hour from now, so its dates give no cause for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above; changing one
    // afterwards would invalidate it.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    PEM_write_bio_PrivateKey_traditional(memory.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    char* start = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &start);
    // The start pointer refers to memory owned by the BIO, so the bytes are copied before the BIO
    // is freed. The text holds both blocks, and the certificate and the key are each read from it.
    const QByteArray pem(start, size);

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

TEST(Tls, AnUntrustedCertificateIsRefused)
{
    QSslServer server;
    server.setSslConfiguration(selfSigned());
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
        // The answer is written without reading any request, which is enough for the socket below,
        // as it sends none.
        server.nextPendingConnection()->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    });
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    // The server does answer a client that checks nothing.
    QSslSocket careless;
    careless.setPeerVerifyMode(QSslSocket::VerifyNone);
    careless.connectToHostEncrypted("127.0.0.1", server.serverPort());
    ASSERT_TRUE(test::eventually([&] { return careless.bytesAvailable() > 0; }));

    Client client;
    const QByteArray url = "https://127.0.0.1:" + QByteArray::number(server.serverPort());
    EXPECT_EQ(test::settled(client.send({.url = url})).value().error, "Unknown Error");
}

} // namespace
} // namespace velk::http
