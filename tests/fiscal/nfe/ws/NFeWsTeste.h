#pragma once
// The NF-e component against the shared loopback authority: the company's certificate,
// SP in homologation, the official schemas read in place, folders in a temporary place and
// a manual clock for the waits.
#include "fiscal/core/CertificadosTeste.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "support/AutoridadeFiscalTeste.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

namespace qelt::fiscal::nfe::teste {

using qelt::fiscal::teste::ArquivoCA;
using qelt::fiscal::teste::kSenha;
using qelt::fiscal::teste::Pki;
using qelt::test::TAutoridadeFiscalTeste;
using qelt::test::TPedidoSoap;
using qelt::test::TRespostaSoap;

// An official schema file of the layout package.
QString EsquemaPL(const QString& nome);

// Schema validity of a text under a file of the package, through xmllint.
::testing::AssertionResult ValidoPL(const QByteArray& xml, const QString& esquema);

QString LerTexto(const QString& arquivo);

// The keys and digests of the notes of a batch request, in order.
QStringList ChavesDoLote(const QByteArray& enviNFe);
QStringList DigestsDoLote(const QByteArray& enviNFe);

// Answers of the authority.
QByteArray RetornoStatus(int cStat, int tMed, const QByteArray& dhRecbto = "2026-03-10T10:16:00-03:00");
QByteArray ProtocoloNFe(const QString& chave, const QString& digest, int cStat, const QString& nProt = {});
QByteArray RetornoRecibo(int cStat, const QByteArray& protocolos = {});
QByteArray RetornoSincrono(int cStat, const QByteArray& protocolo);
QByteArray RetornoSituacao(int cStat, const QString& chave, const QByteArray& protocolo,
                           const QByteArray& eventos = {});

struct TAmbienteNFe {
    explicit TAmbienteNFe(TpcnModeloDF modelo = moNFe);
    ~TAmbienteNFe();

    TAutoridadeFiscalTeste aut{Pki().servidor, Pki().ca};
    QTemporaryDir pasta;
    TVizeNFe comp;
    qelt::os::TRelogioManual relogio{QDateTime(QDate(2026, 3, 10), QTime(10, 16, 0))};
    QList<TStatusVIZeNFe> estados;
    QStringList log;

    QString Pasta(const QString& nome = {}) const { return pasta.filePath(nome); }
    // A complete note of the model with that number, in homologation.
    NotaFiscal& NovaNota(int nNF = 123);
    // Scripts the authorisation and receipt services from the batch actually received:
    // the receipt query answers the codes of the list in turn (the last one repeats); a
    // processed batch (104) carries one protocol per note with protocolo's code.
    void ScriptAssincrono(QList<int> codigosRecibo, int protocolo = 100);
    // The situation query answers authorised with the protocol of the last batch sent.
    void ScriptSituacaoAutorizada();
    // The requests of an operation, all valid against their schema so far.
    ::testing::AssertionResult SemFalhasDeEsquema() const;
};

} // namespace qelt::fiscal::nfe::teste
