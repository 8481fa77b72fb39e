#pragma once
#include "platform/Exception.h"
#include "platform/brasil/Texto.h"
#include "platform/data/FilhosEmOrdem.h"
#include "platform/data/Query.h"
#include "reports/LeituraSped.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QVariantMap>

// What both SPED files fill alike from one run's staged rows: the accountant (0100), the
// participants (0150), units (0190), items (0200), documents (C100) and their items (C170).
// The register classes of the two writers differ but share these field names, so the
// filler is written once over them; what differs comes in as parameters.
namespace qelt::reports::preenche {

// Where the two files part on what they fill alike.
struct TDiferencas {
    // EFD ICMS/IPI: names unaccented, addresses and bar codes trimmed in 0150 and 0200;
    // EFD Contribuições writes them as staged.
    bool TextosLimpos = true;
    // EFD Contribuições: exits list their items too; EFD ICMS/IPI only entries.
    bool ItensDeSaida = false;
};

inline QString T(const QVariantMap& m, const char* c) {
    return m.value(QLatin1String(c)).toString().trimmed();
}
inline QString Cru(const QVariantMap& m, const char* c) {
    return m.value(QLatin1String(c)).toString();
}
inline double N(const QVariantMap& m, const char* c) {
    return m.value(QLatin1String(c)).toDouble();
}
inline QString T(const TLeitura& m, const char* c) {
    return m.value(c).toString().trimmed();
}
inline double N(const TLeitura& m, const char* c) {
    return m.value(c).toDouble();
}
// Without blanks, parentheses, commas, hyphens, full stops and slashes.
inline QString Limpo(const QString& s) {
    static const QRegularExpression sobra(QStringLiteral("[\\s(),\\-./]"));
    return QString(s).remove(sobra);
}

// The staged rows of one run that both files read.
class TEstagio {
public:
    TEstagio(data::TConnection& banco, int codSped) : banco_(banco), sped_(codSped) {
        for (const QVariantMap& u : data::ExecRows(
                 banco_, QStringLiteral("SELECT CODIGO, UNIDADE FROM SPED_UNIDADE WHERE FK_SPED = :S"),
                 {{"S", sped_}}))
            unidades_.insert(u.value("CODIGO").toInt(), T(u, "UNIDADE"));
    }
    // The unit a staged FK_UNIDADE names; empty when it names none.
    QString Unidade(const QVariant& fk) const { return unidades_.value(fk.toInt()); }
    QList<QVariantMap> Linhas(const char* sql) const {
        return data::LinhasLidas(banco_, QString::fromLatin1(sql), {{"S", sped_}});
    }
    // The run's rows walked one at a time.
    TLeitura Leitura(const char* sql) const {
        return TLeitura(banco_, QString::fromLatin1(sql), {{"S", sped_}});
    }
    // The children of the run's rows read in one statement, in the parents' order.
    data::TFilhosEmOrdem EmOrdem(const char* sql, const char* colunaPai) const {
        return data::TFilhosEmOrdem(banco_, QString::fromLatin1(sql), {{"S", sped_}},
                                    QString::fromLatin1(colunaPai));
    }
    // The chosen accountant, only among the company's.
    QVariantMap Contador(int codigo, int empresa) const {
        return data::ExecRow(banco_,
                             QStringLiteral("SELECT * FROM CONTADOR WHERE CODIGO = :C AND FK_EMPRESA = :E"),
                             {{"C", codigo}, {"E", empresa}});
    }
    QVariantMap Empresa(int empresa) const {
        return data::ExecRow(banco_, QStringLiteral("SELECT * FROM EMPRESA WHERE CODIGO = :E"),
                             {{"E", empresa}});
    }
    QVariantMap Configuracao(int empresa) const {
        return data::ExecRow(banco_, QStringLiteral("SELECT * FROM SPED_CONFIG WHERE FK_EMPRESA = :E"),
                             {{"E", empresa}});
    }

private:
    data::TConnection& banco_;
    int sped_;
    QHash<int, QString> unidades_;
};

// A field the layout requires, empty in the record it comes from: the file is refused, naming
// the register, the field and that record.
inline void Exige(const QString& valor, const char* registro, const char* campo, const QString& origem) {
    if (!valor.trimmed().isEmpty()) return;
    throw Exception(
        QStringLiteral("O registro %1 exige o campo %2, que está vazio em %3. Preencha-o e gere o "
                       "arquivo de novo.")
            .arg(QLatin1String(registro), QLatin1String(campo), origem));
}

template <class R> void Contador0100(R& r, const QVariantMap& c) {
    const QString contador =
        c.isEmpty() ? QStringLiteral("o contador escolhido, que não está cadastrado na empresa")
                    : QStringLiteral("o cadastro do contador %1 (%2)").arg(T(c, "CODIGO"), T(c, "NOME"));
    Exige(T(c, "NOME"), "0100", "NOME", contador);
    Exige(T(c, "EMAIL"), "0100", "EMAIL", contador);
    r.NOME = T(c, "NOME");
    r.CRC = T(c, "CRC");
    r.CEP = Limpo(T(c, "CEP"));
    r.ENDERECO = T(c, "ENDERECO");
    r.NUM = T(c, "NUMERO");
    r.COMPL = T(c, "COMPLEMENTO");
    r.BAIRRO = T(c, "BAIRRO");
    r.EMAIL = T(c, "EMAIL");
    r.COD_MUN = c.value("COD_MUN").toInt();
    r.FONE = Limpo(T(c, "FONE"));
    r.FAX = Limpo(T(c, "FAX"));
    // the one column holds a CNPJ or a CPF
    const QString doc = Limpo(T(c, "CNPJ"));
    r.CPF = doc.size() == 11 ? doc : Limpo(T(c, "CPF"));
    if (doc.size() == 14) r.CNPJ = doc;
}

// Participants, units and items in the order of their staging.
template <class B0> void Cadastros(B0& b, const TEstagio& e, const TDiferencas& d) {
    for (const QVariantMap& p :
         e.Linhas("SELECT * FROM SPED_PARTICIPANTES WHERE FK_SPED = :S ORDER BY COD_PART")) {
        auto& r = *b.Registro0150New();
        r.COD_PART = T(p, "COD_PART");
        r.NOME = d.TextosLimpos ? br::RemoverAcentos(T(p, "NOME")) : Cru(p, "NOME");
        r.COD_PAIS = QStringLiteral("1058");
        r.CNPJ = Limpo(T(p, "CNPJ"));
        r.CPF = Limpo(T(p, "CPF"));
        r.IE = Limpo(T(p, "IE"));
        r.COD_MUN = p.value("COD_MUN").toInt();
        r.ENDERECO = d.TextosLimpos ? T(p, "ENDERECO") : Cru(p, "ENDERECO");
        r.NUM = Cru(p, "NUMERO");
        r.COMPL = Cru(p, "COMPLEMENTO");
        r.BAIRRO = Cru(p, "BAIRRO");
    }
    for (const QVariantMap& u : e.Linhas("SELECT * FROM SPED_UNIDADE WHERE FK_SPED = :S ORDER BY UNIDADE")) {
        auto& r = *b.Registro0190New();
        r.UNID = T(u, "UNIDADE");
        r.DESCR = T(u, "DESCRICAO");
    }
    for (const QVariantMap& p :
         e.Linhas("SELECT * FROM SPED_PRODUTOS WHERE FK_SPED = :S ORDER BY FK_PRODUTO")) {
        auto& r = *b.Registro0200New();
        r.COD_ITEM = T(p, "FK_PRODUTO");
        r.DESCR_ITEM = d.TextosLimpos ? br::RemoverAcentos(T(p, "DESCRICAO")) : Cru(p, "DESCRICAO");
        r.COD_BARRA = d.TextosLimpos ? T(p, "COD_BARRA") : Cru(p, "COD_BARRA");
        r.UNID_INV = e.Unidade(p.value("FK_UNIDADE"));
        bool ok = false;
        const int tipo = T(p, "TIPO_ITEM").toInt(&ok);
        if (ok && T(p, "TIPO_ITEM").size() == 2 && tipo >= 0 && tipo <= 11)
            r.TIPO_ITEM = static_cast<decltype(r.TIPO_ITEM)>(tipo);
        r.COD_NCM = T(p, "COD_NCM");
    }
}

// True when a document's situation carries no values (cancelled, denied).
template <class L> bool SemValores(const L& d) {
    const QString sit = T(d, "COD_SIT");
    return sit == QLatin1String("02") || sit == QLatin1String("04");
}

// The staged freight code (the note's modFrete: 0 to 4, 9 no transport) as both writers'
// TVizeIndFrt, which declare the same six values in that order.
template <class E, class L> E IndFrt(const L& d) {
    bool ok = false;
    const int c = T(d, "IND_FRT").toInt(&ok);
    return static_cast<E>(ok && c >= 0 && c <= 4 ? c : 5);
}

// The staged payment ("0" cash, "1" term, else other or none) in a writer's indicator: `outros`
// is the file's code for the rest.
template <class E, class L> E IndPgto(const L& d, E outros) {
    const QString c = T(d, "IND_PGTO");
    if (c == QLatin1String("0")) return static_cast<E>(0);
    if (c == QLatin1String("1")) return static_cast<E>(1);
    return outros;
}

// The C100 fields both files fill alike; IND_PGTO and IND_FRT are the file's.
template <class R, class L> void Documento(R& c, const L& d) {
    const bool semValores = SemValores(d);
    // both writers declare the indicators in the same order
    c.IND_OPER = static_cast<decltype(c.IND_OPER)>(T(d, "IND_OPER") == QLatin1String("1") ? 1 : 0);
    c.IND_EMIT = static_cast<decltype(c.IND_EMIT)>(T(d, "IND_EMIT") == QLatin1String("1") ? 1 : 0);
    c.COD_MOD = T(d, "COD_MOD");
    if (c.COD_MOD == QLatin1String("55") && !semValores) c.COD_PART = T(d, "FK_PARTICIPANTES");
    const QString sit = T(d, "COD_SIT");
    bool ok = false;
    const int s = sit.toInt(&ok);
    c.COD_SIT = static_cast<decltype(c.COD_SIT)>(ok && sit.size() == 2 && s >= 0 && s <= 8 ? s : 0);
    c.SER = T(d, "SER");
    c.NUM_DOC = QStringLiteral("%1").arg(d.value("NUM_DOC").toLongLong(), 8, 10, QLatin1Char('0'));
    c.CHV_NFE = T(d, "CHV_NFE");
    c.DT_DOC = d.value("DT_DOC").toDate();
    c.DT_E_S = d.value("DT_E_S").toDate();
    if (semValores) return;
    c.VL_DOC = N(d, "VL_DOC");
    c.VL_DESC = N(d, "VL_DESC");
    c.VL_ABAT_NT = N(d, "VL_ABAT_NT");
    c.VL_OUT_DA = N(d, "VL_OUT_DA");
    c.VL_BC_ICMS = N(d, "VL_BC_ICMS");
    c.VL_ICMS = N(d, "VL_ICMS");
    c.VL_BC_ICMS_ST = N(d, "VL_BC_ICMS_ST");
    c.VL_ICMS_ST = N(d, "VL_ICMS_ST");
    c.VL_IPI = N(d, "VL_IPI");
    c.VL_PIS = N(d, "VL_PIS");
    c.VL_COFINS = N(d, "VL_COFINS");
    c.VL_PIS_ST = N(d, "VL_PIS_ST");
    c.VL_COFINS_ST = N(d, "VL_COFINS_ST");
    c.VL_MERC = N(d, "VL_MERC"); // the note's vProd: its discount is VL_DESC's

    c.VL_SEG = N(d, "VL_SEGURO");
    c.VL_FRT = N(d, "VL_FRETE");
}

// The C170 fields both files fill alike; the situation codes, IND_APUR and COD_CTA are
// the file's. PIS and COFINS without a rate are written as nothing due.
template <class R, class L> void Item(R& r, const L& i, int numero, const QString& unid) {
    r.NUM_ITEM = QString::number(numero);
    r.COD_ITEM = T(i, "FK_PRODUTO");
    r.DESCR_COMPL = T(i, "DESCRICAO");
    r.QTD = N(i, "QTD");
    r.UNID = unid;
    r.VL_ITEM = N(i, "VL_ITEM");
    r.VL_DESC = N(i, "VL_DESC");
    r.CFOP = T(i, "CFOP");
    r.VL_BC_ICMS = N(i, "VL_BC_ICMS");
    r.ALIQ_ICMS = N(i, "ALIQ_ICM");
    r.VL_ICMS = N(i, "VL_ICMS");
    r.VL_BC_ICMS_ST = N(i, "VL_BC_ICMS_ST");
    r.ALIQ_ST = N(i, "ALIQ_ST");
    r.VL_ICMS_ST = N(i, "VL_ICMS_ST");
    // mfSim (0) or mfNao (1) in both, as staged
    r.IND_MOV = static_cast<decltype(r.IND_MOV)>(T(i, "IND_MOV") == QLatin1String("1") ? 1 : 0);
    r.VL_BC_IPI = N(i, "VL_BC_IPI");
    r.ALIQ_IPI = N(i, "ALIQ_IPI");
    r.VL_IPI = N(i, "VL_IPI");
    const bool pis = N(i, "ALIQ_PIS_PERC") > 0, cofins = N(i, "ALIQ_COFINS_PERC") > 0;
    r.VL_BC_PIS = pis ? N(i, "VL_BC_PIS") : 0.0;
    r.ALIQ_PIS_PERC = pis ? N(i, "ALIQ_PIS_PERC") : 0.0;
    r.VL_PIS = pis ? N(i, "VL_PIS") : 0.0;
    r.VL_BC_COFINS = cofins ? N(i, "VL_BC_COFINS") : 0.0;
    r.ALIQ_COFINS_PERC = cofins ? N(i, "ALIQ_COFINS_PERC") : 0.0;
    r.VL_COFINS = cofins ? N(i, "VL_COFINS") : 0.0;
}

// The staged documents C100 lists, in the file's order; their children are read in it too.
inline constexpr const char* kDocumentosC100 =
    "SELECT * FROM SPED_C100 WHERE FK_SPED = :S AND COD_MOD IN ('55', '65') ORDER BY IND_OPER, NUM_DOC, "
    "CODIGO";

// Every staged document of models 55 and 65 ordered by operation and number, with its
// items (of entries, or of all with ItensDeSaida). `doc(c100, row)` and
// `item(c170, row)` fill what the file does differently.
template <class BC, class FDoc, class FItem>
void Documentos(BC& b, const TEstagio& e, const TDiferencas& d, FDoc doc, FItem item) {
    // the items walked beside their documents, with only the columns the two files write (fewer to sort)
    TLeitura i = e.Leitura(
        "SELECT I.FK_C100, I.FK_PRODUTO, I.DESCRICAO, I.QTD, I.FK_UNIDADE, I.VL_ITEM, I.VL_DESC, I.CFOP, "
        "I.CST_ICMS, I.VL_BC_ICMS, I.ALIQ_ICM, I.VL_ICMS, I.VL_BC_ICMS_ST, I.ALIQ_ST, I.VL_ICMS_ST, "
        "I.CST_IPI, "
        "I.VL_BC_IPI, I.ALIQ_IPI, I.VL_IPI, I.CST_PIS, I.VL_BC_PIS, I.ALIQ_PIS_PERC, I.VL_PIS, I.CST_COFINS, "
        "I.VL_BC_COFINS, I.ALIQ_COFINS_PERC, I.VL_COFINS, I.IND_MOV FROM SPED_C170 I JOIN SPED_C100 D "
        "ON D.CODIGO = I.FK_C100 WHERE D.FK_SPED = :S "
        "AND D.COD_MOD IN ('55', '65') ORDER BY D.IND_OPER, D.NUM_DOC, D.CODIGO, I.FK_PRODUTO, I.CODIGO");
    for (TLeitura row = e.Leitura(kDocumentosC100); row.Tem(); row.Avanca()) {
        auto& c = *b.RegistroC100New();
        Documento(c, row);
        doc(c, row);
        const qint64 codigo = row.value("CODIGO").toLongLong();
        const bool lista = T(row, "IND_OPER") == QLatin1String("0") || d.ItensDeSaida;
        int numero = 0;
        for (; i.Tem() && i.value("FK_C100").toLongLong() == codigo; i.Avanca()) {
            if (!lista) continue;
            auto& r = *b.RegistroC170New();
            Item(r, i, ++numero, e.Unidade(i.value("FK_UNIDADE")));
            item(r, i);
        }
    }
    i.Fim("FK_C100");
}

} // namespace qelt::reports::preenche
