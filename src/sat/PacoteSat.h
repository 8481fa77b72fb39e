#pragma once
#include "core/Sessao.h"
#include "sat/ServicoSat.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace qelt::net {
class TVizeMail;
}

namespace qelt::sat {

// The e-mail settings of the company (its settings row), the password deciphered.
struct TEmail {
    QString usuario, Senha, servidor, porta;
    bool SSL = false;
    bool TLS = false;
};

// The month's CF-e for the accountant: one XML file per sent or cancelled coupon in the
// month folder, the list PDF beside them, a ZIP of the XML files and the mail.
class TPacoteSat {
public:
    TPacoteSat(core::TSessao sessao, QString pastaPrograma, std::function<QString(const QString&)> decifra);

    // programa/CFe/Remessa/<CNPJ digits>
    QString PastaBase() const;
    // PastaBase()/yyyyMM of the period start
    QString PastaMes(const QDate& inicio) const;
    QString ArquivoZip(const QDate& inicio) const;
    // Makes the base and the month folder.
    void CriaPastas(const QDate& inicio) const;

    // "Período Inválido" unless both dates fall in one month; "Existem SATs não enviados!"
    // while a coupon of the period is recorded or in contingency.
    void Valida(const QDate& inicio, const QDate& fim) const;
    // The export rows: "T" and "C" of the period, by situation then number.
    static QString SqlExportacao();
    // Writes each coupon's file under its key; returns the files written. Stops at a coupon
    // without XML, the files already written staying.
    QStringList ExportaXML(const QDate& inicio, const QDate& fim,
                           const std::function<void(int atual, int total)>& progresso = {}) const;
    // Every "*.*xml" of the folder (sub-folders too when asked).
    static QStringList ListaArquivos(const QString& pasta, bool subpastas);
    // folder/name.zip, replaced, the files under their bare names.
    static QString CompactaArquivos(const QString& pasta, const QString& nome, const QStringList& arquivos);

    TEmail CarregaConfigEmail() const;
    // Sends the package and the list PDF to the accountant.
    void EnviaEmail(net::TVizeMail& mail, const QString& contador, const QString& zip, const QString& pdf,
                    const QDate& referencia) const;

private:
    core::TSessao sessao_;
    QString programa_;
    std::function<QString(const QString&)> decifra_;
};

} // namespace qelt::sat
