#pragma once
// A fiscal component of the NF-e family for the tests of the component base and the
// web-service calls, with its settings pointed at temporary folders.
#include "fiscal/core/webservices/DFeComponente.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qelt::fiscal::teste {

class TComponenteTeste : public TVizeDFe {
public:
    TComponenteTeste() {
        Configuracoes().WebServices().ResourceName = QStringLiteral("VIZeNFeServicos");
        Configuracoes().Arquivos().SetPathSalvar(pasta_.filePath(QStringLiteral("docs")));
        Configuracoes().Arquivos().SetPathSchemas(pasta_.filePath(QStringLiteral("schemas")));
        Configuracoes().Arquivos().SetIniServicos(pasta_.filePath(QStringLiteral("semtabela.ini")));
        QDir().mkpath(pasta_.filePath(QStringLiteral("schemas")));
    }
    QString GetNomeModeloDFe() override { return QStringLiteral("NFe"); }
    QString GetNameSpaceURI() const override { return QStringLiteral("http://www.portalfiscal.inf.br/nfe"); }
    QString GetNomeSchema(const QString& NomeServico) const override {
        if (NomeServico.compare(QLatin1String("NfeStatusServico"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("consStatServ");
        return {};
    }

    QString Pasta(const QString& nome = {}) const { return pasta_.filePath(nome); }

    // Replaces the table by a file of the given text.
    void UsarTabela(const QString& texto) {
        const QString arquivo = pasta_.filePath(QStringLiteral("servicos.ini"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(texto.toLatin1());
        f.close();
        Configuracoes().Arquivos().SetIniServicos(arquivo);
        Configuracoes().WebServices().Params.clear();
        CarregarIniParams(false);
    }

    void CriarSchemas(const QStringList& nomes) {
        for (const QString& n : nomes) {
            QFile f(pasta_.filePath(QStringLiteral("schemas/") + n));
            f.open(QIODevice::WriteOnly);
        }
    }

private:
    QTemporaryDir pasta_;
};

} // namespace qelt::fiscal::teste
