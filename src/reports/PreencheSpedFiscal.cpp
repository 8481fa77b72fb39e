#include "reports/PreencheSpedFiscal.h"

#include "platform/brasil/Texto.h"
#include "platform/data/Query.h"
#include "sped/SpedFiscal.h"

#include <QRegularExpression>

namespace qelt::reports {

namespace {

using namespace sped;

QString t(const QVariantMap& m, const char* c) { return m.value(QLatin1String(c)).toString().trimmed(); }
double n(const QVariantMap& m, const char* c) { return m.value(QLatin1String(c)).toDouble(); }

QString limpo(const QString& s) {
    static const QRegularExpression sobra(QStringLiteral("[\\s(),\\-./]"));
    return QString(s).remove(sobra);
}

class TPreenche {
public:
    TPreenche(TVizeSPEDFiscal& sped, const core::TSessao& sessao, int codSped, const TPedidoSped& pedido,
              QStringList& erros)
        : sped_(sped), banco_(sessao.Banco()), empresa_(sessao.Empresa), codSped_(codSped), pedido_(pedido),
          erros_(erros) {
        config_ = data::ExecRow(banco_, QStringLiteral("SELECT * FROM SPED_CONFIG WHERE FK_EMPRESA = :E"),
                                {{"E", empresa_}});
        for (const QVariantMap& u :
             data::ExecRows(banco_, QStringLiteral("SELECT CODIGO, UNIDADE FROM SPED_UNIDADE WHERE FK_SPED = :S"),
                            {{"S", codSped_}}))
            unidades_.insert(u.value("CODIGO").toInt(), t(u, "UNIDADE"));
    }

    void Bloco0() {
        const QVariantMap e =
            data::ExecRow(banco_, QStringLiteral("SELECT * FROM EMPRESA WHERE CODIGO = :E"), {{"E", empresa_}});
        TBloco_0& b = *sped_.Bloco_0();
        TRegistro0000* r = b.Registro0000New();
        bool posterior = false;
        r->COD_VER = static_cast<TVizeVersaoLeiauteSPEDFiscal>(VersaoLeiauteFiscal(pedido_.Inicio, &posterior));
        if (posterior)
            erros_ << QStringLiteral("O período começa depois da última versão de leiaute conhecida; "
                                     "o arquivo usa a versão %1.")
                          .arg(static_cast<int>(r->COD_VER) + 1, 3, 10, QLatin1Char('0'));
        r->COD_FIN = pedido_.Substituto ? raSubstituto : raOriginal;
        r->NOME = t(e, "RAZAO");
        r->UF = t(e, "UF");
        r->IM = t(e, "IM");
        r->CNPJ = limpo(t(e, "CNPJ"));
        r->IE = limpo(t(e, "IE"));
        r->COD_MUN = e.value("ID_CIDADE").toInt();
        const QString perfil = t(config_, "IND_PERFIL");
        if (perfil == QLatin1String("B")) r->IND_PERFIL = pfPerfilB;
        else if (perfil == QLatin1String("C")) r->IND_PERFIL = pfPerfilC;
        else r->IND_PERFIL = pfPerfilA;
        r->IND_ATIV = industrial() ? atIndustrial : atOutros;
        b.Registro0001New()->IND_MOV = imComDados;
        TRegistro0005* r5 = b.Registro0005New();
        r5->FANTASIA = t(e, "FANTASIA");
        r5->CEP = limpo(t(e, "CEP"));
        r5->ENDERECO = t(e, "ENDERECO");
        r5->NUM = t(e, "NUMERO");
        r5->COMPL = t(e, "COMPLEMENTO");
        r5->BAIRRO = t(e, "BAIRRO");
        r5->FONE = limpo(t(e, "FONE"));
        r5->EMAIL = t(e, "EMAIL");

        const QVariantMap c = data::ExecRow(banco_, QStringLiteral("SELECT * FROM CONTADOR WHERE CODIGO = :C"),
                                            {{"C", pedido_.Contador}});
        TRegistro0100* r100 = b.Registro0100New();
        r100->NOME = t(c, "NOME");
        r100->CRC = t(c, "CRC");
        r100->CEP = limpo(t(c, "CEP"));
        r100->ENDERECO = t(c, "ENDERECO");
        r100->NUM = t(c, "NUMERO");
        r100->COMPL = t(c, "COMPLEMENTO");
        r100->BAIRRO = t(c, "BAIRRO");
        r100->EMAIL = t(c, "EMAIL");
        r100->COD_MUN = c.value("COD_MUN").toInt();
        r100->FONE = limpo(t(c, "FONE"));
        r100->FAX = limpo(t(c, "FAX"));
        const QString doc = limpo(t(c, "CNPJ"));
        r100->CPF = doc.size() == 11 ? doc : limpo(t(c, "CPF"));
        if (doc.size() == 14) r100->CNPJ = doc;

        for (const QVariantMap& p : data::ExecRows(
                 banco_, QStringLiteral("SELECT * FROM SPED_PARTICIPANTES WHERE FK_SPED = :S ORDER BY COD_PART"),
                 {{"S", codSped_}})) {
            TRegistro0150* r150 = b.Registro0150New();
            r150->COD_PART = t(p, "COD_PART");
            r150->NOME = br::RemoverAcentos(t(p, "NOME"));
            r150->COD_PAIS = QStringLiteral("1058");
            r150->CNPJ = limpo(t(p, "CNPJ"));
            r150->CPF = limpo(t(p, "CPF"));
            r150->IE = limpo(t(p, "IE"));
            r150->COD_MUN = p.value("COD_MUN").toInt();
            r150->ENDERECO = t(p, "ENDERECO");
            r150->NUM = t(p, "NUMERO");
            r150->COMPL = t(p, "COMPLEMENTO");
            r150->BAIRRO = t(p, "BAIRRO");
        }
        for (const QVariantMap& u : data::ExecRows(
                 banco_, QStringLiteral("SELECT * FROM SPED_UNIDADE WHERE FK_SPED = :S ORDER BY UNIDADE"),
                 {{"S", codSped_}})) {
            TRegistro0190* r190 = b.Registro0190New();
            r190->UNID = t(u, "UNIDADE");
            r190->DESCR = t(u, "DESCRICAO");
        }
        for (const QVariantMap& p : data::ExecRows(
                 banco_, QStringLiteral("SELECT * FROM SPED_PRODUTOS WHERE FK_SPED = :S ORDER BY FK_PRODUTO"),
                 {{"S", codSped_}})) {
            TRegistro0200* r200 = b.Registro0200New();
            r200->COD_ITEM = t(p, "FK_PRODUTO");
            r200->DESCR_ITEM = br::RemoverAcentos(t(p, "DESCRICAO"));
            r200->COD_BARRA = t(p, "COD_BARRA");
            r200->UNID_INV = unidades_.value(p.value("FK_UNIDADE").toInt());
            bool ok = false;
            const int tipo = t(p, "TIPO_ITEM").toInt(&ok);
            if (ok && t(p, "TIPO_ITEM").size() == 2 && tipo >= 0 && tipo <= 11)
                r200->TIPO_ITEM = static_cast<TVizeTipoItem>(tipo);
            r200->COD_NCM = t(p, "COD_NCM");
        }
    }

    void BlocoC() {
        TBloco_C& b = *sped_.Bloco_C();
        if (pedido_.SemMovimento) {
            b.RegistroC001New()->IND_MOV = imSemDados;
            return;
        }
        b.RegistroC001New()->IND_MOV = imComDados;
        for (const QVariantMap& d : data::ExecRows(
                 banco_,
                 QStringLiteral("SELECT * FROM SPED_C100 WHERE FK_SPED = :S AND COD_MOD IN ('55', '65') "
                                "ORDER BY IND_OPER, NUM_DOC, CODIGO"),
                 {{"S", codSped_}})) {
            const QString sit = t(d, "COD_SIT");
            const bool semValores = sit == QLatin1String("02") || sit == QLatin1String("04");
            TRegistroC100* c = b.RegistroC100New();
            c->IND_OPER = t(d, "IND_OPER") == QLatin1String("1") ? tpSaidaPrestacao : tpEntradaAquisicao;
            c->IND_EMIT = t(d, "IND_EMIT") == QLatin1String("1") ? edTerceiros : edEmissaoPropria;
            c->COD_MOD = t(d, "COD_MOD");
            if (c->COD_MOD == QLatin1String("55") && !semValores) c->COD_PART = t(d, "FK_PARTICIPANTES");
            bool ok = false;
            const int s = sit.toInt(&ok);
            c->COD_SIT = ok && sit.size() == 2 && s <= 8 ? static_cast<TVizeCodSit>(s) : sdRegular;
            c->SER = t(d, "SER");
            c->NUM_DOC = QStringLiteral("%1").arg(d.value("NUM_DOC").toLongLong(), 8, 10, QLatin1Char('0'));
            c->CHV_NFE = t(d, "CHV_NFE");
            c->DT_DOC = d.value("DT_DOC").toDate();
            c->DT_E_S = d.value("DT_E_S").toDate();
            if (!semValores) {
                c->VL_DOC = n(d, "VL_DOC");
                c->VL_DESC = n(d, "VL_DESC");
                c->VL_ABAT_NT = n(d, "VL_ABAT_NT");
                c->VL_OUT_DA = n(d, "VL_OUT_DA");
                c->VL_BC_ICMS = n(d, "VL_BC_ICMS");
                c->VL_ICMS = n(d, "VL_ICMS");
                c->VL_BC_ICMS_ST = n(d, "VL_BC_ICMS_ST");
                c->VL_ICMS_ST = n(d, "VL_ICMS_ST");
                c->VL_IPI = n(d, "VL_IPI");
                c->VL_PIS = n(d, "VL_PIS");
                c->VL_COFINS = n(d, "VL_COFINS");
                c->VL_PIS_ST = n(d, "VL_PIS_ST");
                c->VL_COFINS_ST = n(d, "VL_COFINS_ST");
                c->VL_MERC = n(d, "VL_MERC") + n(d, "VL_DESC");
                c->VL_SEG = n(d, "VL_SEGURO");
                c->VL_FRT = n(d, "VL_FRETE");
                c->IND_PGTO = tpOutros;
                const int frt = d.value("IND_FRT").toInt();
                static const TVizeIndFrt fretes[] = {tfPorContaEmitente, tfPorContaDestinatario, tfPorContaTerceiros,
                                                     tfSemCobrancaFrete, tfNenhum};
                c->IND_FRT = frt >= 0 && frt <= 4 ? fretes[frt] : tfPorContaEmitente;
            }
            const int doc = d.value("CODIGO").toInt();
            if (t(d, "IND_OPER") == QLatin1String("0")) itens(b, doc);
            for (const QVariantMap& g : data::ExecRows(
                     banco_,
                     QStringLiteral("SELECT * FROM SPED_C190 WHERE FK_C100 = :D ORDER BY CST_ICMS, CFOP, ALIQ_ICMS"),
                     {{"D", doc}})) {
                TRegistroC190* r = b.RegistroC190New();
                r->CST_ICMS = t(g, "CST_ICMS");
                r->CFOP = t(g, "CFOP");
                r->ALIQ_ICMS = n(g, "ALIQ_ICMS");
                r->VL_OPR = n(g, "VL_OPR");
                r->VL_BC_ICMS = n(g, "VL_BC_ICMS");
                r->VL_ICMS = n(g, "VL_ICMS");
                r->VL_BC_ICMS_ST = n(g, "VL_BC_ICMS_ST");
                r->VL_ICMS_ST = n(g, "VL_ICMS_ST");
                r->VL_RED_BC = n(g, "VL_RED_BC");
                r->VL_IPI = n(g, "VL_IPI");
            }
        }
    }

    void BlocoE() {
        TBloco_E& b = *sped_.Bloco_E();
        b.RegistroE001New()->IND_MOV = imComDados;
        TRegistroE100* e100 = b.RegistroE100New();
        e100->DT_INI = pedido_.Inicio;
        e100->DT_FIN = pedido_.Fim;
        b.RegistroE110New();
        if (!industrial()) return;
        if (pedido_.SemMovimento) b.RegistroE001New()->IND_MOV = imSemDados;
        TRegistroE500* e500 = b.RegistroE500New();
        e500->IND_APUR = iaMensal;
        e500->DT_INI = pedido_.Inicio;
        e500->DT_FIN = pedido_.Fim;
        b.RegistroE520New();
    }

    void BlocoH() {
        if (!pedido_.Inventario) return;
        const QVariantMap h = data::ExecRow(
            banco_, QStringLiteral("SELECT * FROM SPED_H005 WHERE FK_SPED = :S ORDER BY CODIGO"), {{"S", codSped_}});
        if (h.isEmpty()) return;
        TBloco_H& b = *sped_.Bloco_H();
        b.RegistroH001New()->IND_MOV = imComDados;
        TRegistroH005* r5 = b.RegistroH005New();
        r5->DT_INV = h.value("DT_INV").toDate();
        r5->VL_INV = n(h, "VL_INV");
        for (const QVariantMap& i :
             data::ExecRows(banco_, QStringLiteral("SELECT * FROM SPED_H010 WHERE FK_H005 = :H ORDER BY CODIGO"),
                            {{"H", h.value("CODIGO")}})) {
            TRegistroH010* r = b.RegistroH010New();
            r->COD_ITEM = t(i, "FK_PRODUTO"); // the plain code 0200 lists
            r->UNID = unidades_.value(i.value("FK_UNIDADE").toInt());
            r->QTD = n(i, "QTD");
            r->VL_UNIT = n(i, "VL_UNIT");
            r->VL_ITEM = n(i, "VL_ITEM");
            r->COD_CTA = t(i, "COD_CTA");
            r->IND_PROP = piInformante;
        }
    }

    void Bloco1() {
        TBloco_1& b = *sped_.Bloco_1();
        b.Registro1001New()->IND_MOV = imComDados;
        TRegistro1010* r = b.Registro1010New();
        auto sn = [this](const char* c) {
            const QString v = t(config_, c);
            return v.isEmpty() ? QStringLiteral("N") : v;
        };
        r->IND_EXP = sn("IND_EXP");
        r->IND_CCRF = sn("IND_CCRF");
        r->IND_COMB = sn("IND_COMB");
        r->IND_USINA = sn("IND_USINA");
        r->IND_VA = sn("IND_VA");
        r->IND_EE = sn("IND_EE");
        r->IND_CART = sn("IND_CART");
        r->IND_FORM = sn("IND_FORM");
        r->IND_AER = sn("IND_AER");
        r->IND_GIAF1 = r->IND_GIAF3 = r->IND_GIAF4 = r->IND_REST_RESSARC_COMPL_ICMS = QStringLiteral("N");
    }

private:
    bool industrial() const { return t(config_, "IND_ATIV") == QLatin1String("I"); }

    void itens(TBloco_C& b, int doc) {
        int numero = 0;
        for (const QVariantMap& i : data::ExecRows(
                 banco_, QStringLiteral("SELECT * FROM SPED_C170 WHERE FK_C100 = :D ORDER BY FK_PRODUTO, CODIGO"),
                 {{"D", doc}})) {
            TRegistroC170* r = b.RegistroC170New();
            r->NUM_ITEM = QString::number(++numero);
            r->COD_ITEM = t(i, "FK_PRODUTO");
            r->DESCR_COMPL = t(i, "DESCRICAO");
            r->QTD = n(i, "QTD");
            r->UNID = unidades_.value(i.value("FK_UNIDADE").toInt());
            r->VL_ITEM = n(i, "VL_ITEM");
            r->VL_DESC = n(i, "VL_DESC");
            r->CST_ICMS = t(i, "CST_ICMS");
            r->CFOP = t(i, "CFOP");
            r->VL_BC_ICMS = n(i, "VL_BC_ICMS");
            r->ALIQ_ICMS = n(i, "ALIQ_ICM");
            r->VL_ICMS = n(i, "VL_ICMS");
            r->VL_BC_ICMS_ST = n(i, "VL_BC_ICMS_ST");
            r->ALIQ_ST = n(i, "ALIQ_ST");
            r->VL_ICMS_ST = n(i, "VL_ICMS_ST");
            r->IND_MOV = mfNao;
            r->IND_APUR = iaNenhum;
            static const QStringList ipiValidos{"01", "02", "03", "04", "05", "49"};
            r->CST_IPI = ipiValidos.contains(t(i, "CST_IPI")) ? t(i, "CST_IPI") : QStringLiteral("49");
            r->VL_BC_IPI = n(i, "VL_BC_IPI");
            r->ALIQ_IPI = n(i, "ALIQ_IPI");
            r->VL_IPI = n(i, "VL_IPI");
            r->CST_PIS = t(i, "CST_PIS");
            const bool pis = n(i, "ALIQ_PIS_PERC") > 0, cofins = n(i, "ALIQ_COFINS_PERC") > 0;
            r->VL_BC_PIS = pis ? n(i, "VL_BC_PIS") : 0;
            r->ALIQ_PIS_PERC = pis ? n(i, "ALIQ_PIS_PERC") : 0;
            r->VL_PIS = pis ? n(i, "VL_PIS") : 0;
            r->CST_COFINS = t(i, "CST_COFINS");
            r->VL_BC_COFINS = cofins ? n(i, "VL_BC_COFINS") : 0;
            r->ALIQ_COFINS_PERC = cofins ? n(i, "ALIQ_COFINS_PERC") : 0;
            r->VL_COFINS = cofins ? n(i, "VL_COFINS") : 0;
            r->VL_ABAT_NT = 0;
        }
    }

    TVizeSPEDFiscal& sped_;
    data::TConnection& banco_;
    int empresa_;
    int codSped_;
    const TPedidoSped& pedido_;
    QStringList& erros_;
    QVariantMap config_;
    QHash<int, QString> unidades_;
};

} // namespace

void PreencheSpedFiscal(TVizeSPEDFiscal& sped, const core::TSessao& sessao, int codSped, const TPedidoSped& pedido,
                        QStringList& erros) {
    TPreenche p(sped, sessao, codSped, pedido, erros);
    p.Bloco0();
    p.BlocoC();
    p.BlocoE();
    p.BlocoH();
    p.Bloco1();
}

} // namespace qelt::reports
