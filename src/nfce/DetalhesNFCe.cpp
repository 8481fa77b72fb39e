/*
 * Writes one hand-corrected column of a stored note, checking in a fixed order: the user's right,
 * the column, the note's situation as stored, then the value by the rule of its column. Each
 * failed check throws before GravaCampoNFCe is reached, and the commit comes last.
 */
#include "nfce/DetalhesNFCe.h"

#include "dfe/nfce/LinhasNFCe.h"
#include "nfce/ConsultaListaNFCe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"

namespace qelt::nfce {

// Trimming lets a letter padded with blanks, such as "G ", still match.
bool NotaEditavelNFCe(const QString& situacao) {
    const QString s = situacao.trimmed();
    return s == QLatin1String("G") || s == QLatin1String("O") || s == QLatin1String("D");
}

bool CampoEditavelNFCe(const QString& campo) {
    return dfe::ColunaEditavelNFCe(campo.trimmed().toUpper());
}

void TServicoDetalhesNFCe::GravaCampo(int codigo, const QString& campo, const QVariant& valor,
                                      bool podeEditar) {
    if (!podeEditar) throw Exception(QStringLiteral("Usuário sem permissão para alterar a NFC-e!"));
    const QString coluna = campo.trimmed().toUpper();
    if (!CampoEditavelNFCe(coluna))
        throw Exception(QStringLiteral("Este campo da NFC-e não pode ser alterado!"));
    data::TConnection& banco = sessao_.Banco();
    // Opened before the situation is read, so that the check and the write belong to one
    // transaction.
    data::TTransactionGuard g(banco);
    const QVariant atual =
        data::ExecScalar(banco, QStringLiteral("SELECT SITUACAO FROM NFCE_MASTER WHERE CODIGO = :C"),
                         {{QStringLiteral("C"), codigo}});
    if (!atual.isValid() || !NotaEditavelNFCe(atual.toString()))
        throw Exception(
            QStringLiteral("Somente NFC-e gravada, em contingência ou em duplicidade pode ser alterada!"));
    QVariant novo;
    const QString texto = valor.toString().trimmed();
    if (coluna == QLatin1String("NUMERO")) {
        bool ok = false;
        // " 15 " was trimmed and gives 15; "", "12a" and "0" are refused.
        const int numero = texto.toInt(&ok);
        if (!ok || numero <= 0) throw Exception(QStringLiteral("Número inválido!"));
        novo = numero;
    } else if (coluna == QLatin1String("SERIE")) {
        if (texto.isEmpty() || texto.size() > 3) throw Exception(QStringLiteral("Série inválida!"));
        novo = texto;
    } else if (coluna == QLatin1String("SITUACAO")) {
        // TextoSituacaoNFCe gives an empty text for an unknown letter, so it serves as the list of
        // valid ones: "o" becomes "O" and passes.
        const QString letra = texto.toUpper();
        if (letra.size() != 1 || TextoSituacaoNFCe(letra).isEmpty())
            throw Exception(QStringLiteral("Situação inválida!"));
        novo = letra;
    } else {
        if (texto.size() > 20) throw Exception(QStringLiteral("CPF/CNPJ inválido!"));
        novo = texto;
    }
    dfe::GravaCampoNFCe(banco, codigo, coluna, novo);
    g.Commit();
}

} // namespace qelt::nfce
