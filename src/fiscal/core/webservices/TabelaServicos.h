#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qelt::fiscal {

// The service-address table held in memory: INI sections and keys in file order,
// matched without regard to case; lines starting with ";" are comments.
class TTabelaServicos {
public:
    void Carregar(const QStringList& linhas);
    void Clear() { secoes_.clear(); }
    bool SectionExists(const QString& secao) const { return Secao(secao) != nullptr; }
    QString ReadString(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    // Keys of a section, as written and in file order.
    QStringList ReadSection(const QString& secao) const;

private:
    struct TSecao {
        QString nome;
        QList<QPair<QString, QString>> chaves;
    };
    const TSecao* Secao(const QString& nome) const;

    QList<TSecao> secoes_;
};

} // namespace qelt::fiscal
