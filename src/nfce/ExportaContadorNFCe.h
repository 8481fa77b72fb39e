#pragma once
#include "core/Sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace qelt::data {
class TQuery;
}
namespace qelt::net {
class TVizeMail;
}

namespace qelt::nfce {

// The account the accountant's mail goes out through when the company's own is not the one.
struct TContaContadorNFCe {
    QString Host;
    int Porta = 465;
    QString Usuario; // also the sender
    QString Senha;
};

// What the mail says and carries besides the database rows.
struct TEnvioContadorNFCe {
    QDate Inicio, Fim;
    QString Email;         // the accountant, as typed
    QString Arquivo;       // the NFC-e ZIP
    QString ListaPdf;      // the list PDF
    QString PastaPrograma; // where the NF-e and purchase packages lie
    QString Usuario;       // the signed-in user
    QString Computador;
};

// The month's NFC-e package for the accountant: the period's checks, the notes whose files
// go in, the names of the package and its mail.
class TServicoExportaContadorNFCe {
public:
    explicit TServicoExportaContadorNFCe(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    // "Período Inválido" unless both dates lie in one month of one year.
    static void ValidaPeriodo(const QDate& inicio, const QDate& fim);
    // Refuses a period still holding duplicate, recorded or offline notes.
    void VerificaAbertas(const QDate& inicio, const QDate& fim) const;
    // The transmitted and cancelled notes of the period by number (`qryXML`).
    void AbreNotas(data::TQuery& q, const QDate& inicio, const QDate& fim) const;

    static QString AnoMes(const QDate& inicio) { return inicio.toString(QStringLiteral("yyyyMM")); }
    // <NF-e folder>/<CNPJ digits>/<yyyymm>/
    static QString PastaMes(const QString& pastaNFe, const QString& cnpj, const QDate& inicio);
    static QString NomeZip(const QDate& inicio) { return QStringLiteral("NFC-e ") + AnoMes(inicio) + ".ZIP"; }
    static QString NomeLista(const QDate& inicio) {
        return QStringLiteral("Lista NFC-e ") + AnoMes(inicio) + ".pdf";
    }

    static QString Assunto(const QDate& inicio, const QDate& fim);
    QStringList Corpo(const TEnvioContadorNFCe& e) const;
    // The ZIP and the list, then the NF-e and the purchase packages each with its list when
    // both files of the pair exist.
    QStringList Anexos(const TEnvioContadorNFCe& e) const;
    // The company's own mail settings when its user is the accountant account's user, else
    // that account. `decifra` reads the company's stored password.
    TContaContadorNFCe Conta(const TContaContadorNFCe& contador,
                             const std::function<QString(const QString&)>& decifra) const;
    // Sends the package; raises on a refusal of the server.
    void EnviaEmail(net::TVizeMail& mail, const TEnvioContadorNFCe& e, const TContaContadorNFCe& conta) const;

private:
    QString empresa(const char* coluna) const;
    core::TSessao sessao_;
};

} // namespace qelt::nfce
