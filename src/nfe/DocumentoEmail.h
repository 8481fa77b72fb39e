#pragma once
#include <QString>
#include <QStringList>

namespace qelt::net {
class TVizeMail;
}
namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfe {

// What the e-mail dialog sends: the document knows how to go out through the mail component
// the dialog set up (server, account, sender), attaching what belongs to it.
class TDocumentoEmail {
public:
    virtual ~TDocumentoEmail() = default;
    // Raises with the failure's message.
    virtual void EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem) = 0;
};

// The first note loaded in an NF-e component: the component attaches the note's XML (key +
// "-nfe.xml") and the PDF of its bound DANFE.
class TDocumentoEmailNFe : public TDocumentoEmail {
public:
    explicit TDocumentoEmailNFe(fiscal::nfe::TVizeNFe& comp) : comp_(comp) {}
    void EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem) override;

private:
    fiscal::nfe::TVizeNFe& comp_;
};

// A plain e-mail carrying files: the text says who sends it, every file goes with one title.
class TDocumentoEmailArquivos : public TDocumentoEmail {
public:
    TDocumentoEmailArquivos(net::TVizeMail& mail, QStringList arquivos, QString titulo, QString razao)
        : mail_(mail), arquivos_(std::move(arquivos)), titulo_(std::move(titulo)), razao_(std::move(razao)) {}
    void EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem) override;

    // The name a file goes by: the title, with the file's extension so it still opens.
    static QString NomeAnexo(const QString& titulo, const QString& arquivo);

private:
    net::TVizeMail& mail_;
    QStringList arquivos_;
    QString titulo_, razao_;
};

} // namespace qelt::nfe
