/*
 * Turns a city name from outside into the description stored in CIDADE, and that description into
 * its code. Both sides are reduced to plain upper-case letters before they are compared.
 * CodigoCidade compares exactly, so it is meant for a description as stored.
 */
#include "registers/pessoas/CidadePessoa.h"

#include "platform/data/Query.h"

namespace qelt::registers {

namespace {
// Paired by position with the string below: a letter added to one needs its partner at the same
// index in the other.
const QString kComAcento = QStringLiteral("áéíóúÁÉÍÓÚàèìòùÀÈÌÒÙäëïöüÄËÏÖÜãõÃÕâêîôûÂÊÎÔÛçÇñÑ");
const QString kSemAcento = QStringLiteral("aeiouAEIOUaeiouAEIOUaeiouAEIOUaoAOaeiouAEIOUcCnN");
// The same seven letters as the REPLACE chain in MunicipioCorrespondente; the two must change
// together.
const QString kDescricaoComAcento = QStringLiteral("ÁÃÇÉÍÓÚ");
const QString kDescricaoSemAcento = QStringLiteral("AACEIOU");

// para must be at least as long as de. Characters not found in de stay as they are.
QString TrocaLetras(const QString& texto, const QString& de, const QString& para) {
    QString r = texto;
    for (QChar& c : r) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0) c = para.at(i);
    }
    return r;
}
} // namespace

// "São José" becomes "SAO JOSE".
QString NomeCidadeComparavel(const QString& nome) {
    return MaiusculasAZ(TrocaLetras(nome, kComAcento, kSemAcento));
}

QString DescricaoCidadeComparavel(const QString& descricao) {
    return MaiusculasAZ(TrocaLetras(descricao, kDescricaoComAcento, kDescricaoSemAcento));
}

QString MunicipioCorrespondente(data::TConnection& conexao, const QString& nome) {
    const QString procurado = NomeCidadeComparavel(nome);
    // A blank name would be contained in far too many descriptions, so no query is made.
    if (procurado.trimmed().isEmpty()) return MaiusculasAZ(nome);
    // The database compares the descriptions with the same seven letters replaced; the
    // result is checked again here, so a collation that folds more cannot widen the match.
    data::TQuery q(&conexao);
    // CONTAINING also finds longer names: "SERRA" brings "SERRA TALHADA", which the loop passes
    // over. Among equal names the lowest CODIGO wins.
    q.SetSQL(QStringLiteral(
        "SELECT DESCRICAO FROM CIDADE WHERE REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE("
        "DESCRICAO, 'Á', 'A'), 'Ã', 'A'), 'Ç', 'C'), 'É', 'E'), 'Í', 'I'), 'Ó', 'O'), 'Ú', 'U') "
        "CONTAINING :NOME ORDER BY CODIGO"));
    q.ParamByName(QStringLiteral("NOME")).SetAsString(procurado);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        if (DescricaoCidadeComparavel(descricao) == procurado) return descricao;
    }
    return MaiusculasAZ(nome);
}

int CodigoCidade(data::TConnection& conexao, const QString& municipio, const QString& uf) {
    return data::ExecScalar(conexao,
                            QStringLiteral("SELECT CODIGO FROM CIDADE WHERE DESCRICAO=:DESCRI AND UF=:UF"),
                            {{QStringLiteral("DESCRI"), municipio}, {QStringLiteral("UF"), uf}})
        .toInt();
}

} // namespace qelt::registers
