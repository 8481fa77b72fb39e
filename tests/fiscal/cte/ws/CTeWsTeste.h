#pragma once
// The CT-e component against the shared loopback authority: the company's certificate, SP
// in homologation, the official 4.00 schemas read in place, folders in a temporary place.
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "fiscal/cte/ws/WebServices.h"
#include "support/AutoridadeFiscalTeste.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::fiscal::cte::teste {

using qelt::test::TAutoridadeFiscalTeste;
using qelt::test::TPedidoSoap;
using qelt::test::TRespostaSoap;

QString EsquemaCTe(const QString& arquivo);
// Schema validity of a text under a file of the 4.00 package, through xmllint.
::testing::AssertionResult ValidoCTe(const QByteArray& xml, const QString& arquivo);
::testing::AssertionResult ValidoEsquema(const QByteArray& xml, const QString& xsd);
QByteArray LerArquivo(const QString& caminho);
// The message inside the body's cteDadosMsg of a request.
QByteArray DadosCTe(const QByteArray& soap);
// An answer of the authority inside its result element.
QByteArray EnvelopeCTe(const QByteArray& resultado, const QByteArray& corpo);

// The document inside a compressed request body (Base64 of gzip).
QByteArray InflarCTe(const QByteArray& base64);
// The authority's protocol of one document.
QByteArray ProtocoloCTe(const QString& chave, const QString& digest, int cStat,
                        const QByteArray& nProt = "135250000000042");

struct TAmbienteCTe {
    // With loopback false the component keeps the shipped service table.
    explicit TAmbienteCTe(bool loopback = true);
    ~TAmbienteCTe();

    TAutoridadeFiscalTeste aut{qelt::fiscal::teste::Pki().servidor, qelt::fiscal::teste::Pki().ca};
    QTemporaryDir pasta;
    TVizeCTe comp;
    QList<TStatusVIZeCTe> estados;
    QStringList log;

    QString Pasta(const QString& nome = {}) const { return pasta.filePath(nome); }
    // A complete road CT-e of the test issuer, generated and signed.
    Conhecimento& NovoCTeAssinado();
};

} // namespace qelt::fiscal::cte::teste
