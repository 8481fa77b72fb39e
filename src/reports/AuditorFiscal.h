#pragma once
#include "core/Sessao.h"
#include "purchases/ImportacaoXml.h"

#include <QList>
#include <QStringList>
#include <vector>

namespace qelt::reports {

using purchases::TRegistro;

// What an import staged: the new headers, and each refused file with its reason.
struct TImportacaoAuditor {
    QList<int> Cabecalhos;
    QStringList Recusados;
};

// One product column the register update changed.
struct TAlteracaoCadastro {
    int Produto = 0;
    QString Descricao, Coluna, Antes, Depois;
};

// The purchase-invoice auditor's rules: supplier NF-e files staged for the signed-in user,
// the staged items edited with their price and check rules and their links remembered, and
// the linked products' tax settings taken from the audited items.
class TServicoAuditor {
public:
    // Copies of the files go to <pastaPrograma>/Xml_Compra.
    TServicoAuditor(core::TSessao sessao, QString pastaPrograma);

    // The user's staged headers in the company, the purchase XML import's note first.
    std::vector<TRegistro> Cabecalhos() const;
    // The items of these headers by key, with the linked product's VIRTUAL_ columns.
    std::vector<TRegistro> Itens(const QList<int>& cabecalhos) const;

    // Each file read without DTDs or external entities and staged in its own unit: one that
    // holds no NF-e (or cannot be read) is refused by name with nothing of it kept.
    TImportacaoAuditor Importa(const QStringList& arquivos);
    // The notes this screen staged for the user, in one unit.
    void Descarta();

    // The reactions of an item to its fields.
    void AlteraProduto(TRegistro& item, int produto) const;
    static void AlteraMargem(TRegistro& item, double margem);
    static void AlteraQtdTotal(TRegistro& item, double qtdTotal);
    // An item posted: its check mark, its values and, when linked, the remembered link.
    void GravaItem(TRegistro& item);

    // "Atualizar Cadastros": every linked product of these headers' items classified from
    // its item, all in one unit; returns what changed. Without the product right:
    // "Usuário não tem permissão para alterar os dados cadastrais do produto!".
    std::vector<TAlteracaoCadastro> AtualizaCadastros(const QList<int>& cabecalhos, bool liberaProduto);
    // The product columns an audited item sets (NCM when it has one, CEST only when it has 7
    // characters).
    static QVariantMap Classificacao(const TRegistro& item, double aliqIcms, double aliqIcmsExterno);

    QString PastaCopias() const;

private:
    int fornecedorDoItem(const TRegistro& item) const;
    core::TSessao sessao_;
    QString pasta_;
    purchases::TServicoXml xml_;
};

} // namespace qelt::reports
