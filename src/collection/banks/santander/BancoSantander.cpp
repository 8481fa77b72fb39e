// Santander: identity, check digit of the nosso número, free field of the bar code,
// printed fields, species, inscription and protest codes both layouts share.
#include "collection/banks/santander/BancoSantander.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoSantander, cobSantander);

namespace {

struct TEspecieSantander {
    const char* sigla;
    const char* codigo240; // null: not a CNAB 240 species
    const char* codigo400; // null: passed through
};

const TEspecieSantander kEspeciesSantander[] = {
    {"DM", "02", "01"},    {"DS", "04", "06"},    {"NP", "12", "02"},     {"NR", "13", nullptr},
    {"NS", nullptr, "03"}, {"RC", "17", "05"},    {"AP", "20", nullptr},  {"CH", "97", nullptr},
    {"ND", "98", nullptr}, {"LC", nullptr, "07"}, {"BDP", nullptr, "08"}, {"BCC", nullptr, "19"}};

} // namespace

TVizeBancoSantander::TVizeBancoSantander(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 7;
    fpNome = u"BANCO SANTANDER"_s;
    fpPasta = u"santander"_s;
    fpNumero = 33;
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoCarteira = 3;
    fpCodigosMoraAceitos = u"123456"_s;
    fpLeitura240.totaisLoteDaCarteira = true; // its manual: the portfolio's position
    fpTamanhoConta = 11;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = u"0"_s;
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 9;
    fpModuloMultiplicadorAtual = 0;
}

bool TVizeBancoSantander::Layout240() {
    return VIZeBoleto().LayoutRemessa == c240;
}

QString TVizeBancoSantander::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    const QString nosso = PadLeft(ATitulo->NossoNumero(), 12, u'0');
    if (Layout240()) return nosso;
    return PadLeft(nosso.right(7), 7, u'0');
}

QString TVizeBancoSantander::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    bool ok = false;
    const int carteira = ATitulo->Carteira().trimmed().toInt(&ok);
    if (ok && carteira == 4)
        ATitulo->SetCarteira(u"102"_s);
    else if (ok && carteira == 5)
        ATitulo->SetCarteira(u"101"_s);
    else if (ok && carteira == 6)
        ATitulo->SetCarteira(u"201"_s);
    const QString nosso = PadLeft(ATitulo->NossoNumero(), 12, u'0').left(12);
    if (VIZeBoleto().Configuracoes().WebService().VersaoDF == u"V1") return nosso;
    return nosso + u' ' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoSantander::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString nosso = PadLeft(OnlyNumber(MontarCampoNossoNumero(ATitulo)), 13, u'0');
    return u"9"_s + PadLeft(c.CodigoCedente.trimmed(), 7, u'0').left(7) + nosso + u"0"_s +
           PadLeft(c.Modalidade.trimmed(), 3, u'0');
}

QString TVizeBancoSantander::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

QString TVizeBancoSantander::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    const QString especie = ATitulo->EspecieDoc.trimmed();
    if (Layout240()) {
        for (const TEspecieSantander& e : kEspeciesSantander)
            if (e.codigo240 && especie == QLatin1StringView(e.sigla)) return QString::fromLatin1(e.codigo240);
        for (const TEspecieSantander& e : kEspeciesSantander)
            if (e.codigo240 && ATitulo->EspecieDoc == QLatin1StringView(e.codigo240))
                return ATitulo->EspecieDoc;
        throw qelt::Exception(u"Espécie de documento informada incorretamente!"_s);
    }
    for (const TEspecieSantander& e : kEspeciesSantander)
        if (e.codigo400 && especie == QLatin1StringView(e.sigla)) return QString::fromLatin1(e.codigo400);
    return ATitulo->EspecieDoc;
}

QString TVizeBancoSantander::CodEspecieDocToTipo(const QString& CodEspecie) {
    switch (StrToIntDef(CodEspecie.trimmed(), 0)) {
    case 1:
        return u"DM"_s;
    case 2:
        return u"NP"_s;
    case 3:
        return u"NS"_s;
    case 5:
        return u"RC"_s;
    case 6:
        return u"DS"_s;
    case 7:
        return u"LS"_s;
    case 8:
        return u"BDP"_s;
    case 19:
        return u"BCC"_s;
    default:
        return {};
    }
}

QString TVizeBancoSantander::CodigoInscricaoSacado(TVizeTitulo* ATitulo) {
    switch (ATitulo->Sacado.Pessoa) {
    case pFisica:
        return u"01"_s;
    case pJuridica:
        return u"02"_s;
    case pOutras:
        return u"99"_s;
    default:
        return u"00"_s;
    }
}

QString TVizeBancoSantander::CodigoCaracteristicaTitulo(TVizeTitulo* ATitulo) {
    switch (ATitulo->CaracTitulo) {
    case tcVinculada:
    case tcDireta:
    case tcSimplesRapComReg:
        return u"5"_s;
    case tcCaucionada:
        return u"3"_s;
    case tcDescontada:
        return u"4"_s;
    case tcCaucionadaRapComReg:
        return u"6"_s;
    default:
        return u"1"_s;
    }
}

QString TVizeBancoSantander::CodigoOpcaoTitulo(TVizeTitulo* ATitulo) {
    switch (ATitulo->TipoDiasProtesto()) {
    case diCorridos:
        return u"1"_s;
    case diUteis:
        return u"2"_s;
    default:
        return u"0"_s;
    }
}

QString TVizeBancoSantander::DefineFormaCadastramento(TVizeTitulo*) {
    return Cedente().TipoCarteira == tctRegistrada ? u"1"_s : u"2"_s;
}

QString TVizeBancoSantander::DefineTipoDocumento(TVizeTitulo*) {
    return Cedente().TipoDocumento == tdoTipo2 ? u"2"_s : u"1"_s;
}

QString TVizeBancoSantander::DefineCodigoCarteira(TVizeTitulo* ATitulo) {
    const QString carteira = ATitulo->Carteira();
    const bool c101 = carteira == u"101" || carteira == u"005";
    if (c101 && Cedente().ResponEmissao == tbBancoEmite) return u"1"_s;
    if (c101) return u"5"_s;
    if (carteira == u"201" || carteira == u"006") return u"6"_s;
    if (carteira == u"102" || carteira == u"004") return u"4"_s;
    return carteira.isEmpty() ? u"0"_s : carteira.left(1);
}

QString TVizeBancoSantander::MontarInstrucoesProtesto400(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    if (Layout240()) {
        t.Instrucao1 = t.Instrucao1.trimmed();
        t.Instrucao2 = t.Instrucao2.trimmed();
        QString dias;
        if (!t.DataProtesto().isValid() || t.DiasDeProtesto() < 1) {
            t.Instrucao1 = u"0"_s;
            dias = u"00"_s;
        } else {
            static const QStringList kProtesto{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"9"_s};
            if (!kProtesto.contains(t.Instrucao1)) t.Instrucao1 = CodigoOpcaoTitulo(ATitulo);
            dias = PadLeft(QString::number(t.DiasDeProtesto()), 2, u'0').left(2);
        }
        if (t.Instrucao2.isEmpty())
            t.Instrucao2 = u"2"_s;
        else if (t.Instrucao2 != u"1" && t.Instrucao2 != u"2" && t.Instrucao2 != u"3")
            throw qelt::Exception(u"Código de Baixa/Devolução informado incorretamente!"_s);
        return t.Instrucao1 + dias + t.Instrucao2;
    }
    t.Instrucao1 = t.Instrucao1.trimmed();
    t.Instrucao2 = t.Instrucao2.trimmed();
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento()) {
        const QString dias = CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
        if (t.Instrucao1 != u"06" && t.Instrucao2 != u"06") {
            if (!t.Instrucao1.isEmpty())
                t.Instrucao2 = u"06"_s;
            else
                t.Instrucao1 = u"06"_s;
        }
        return dias;
    }
    return u"00"_s;
}

QStringView TVizeBancoSantander::DefineNossoNumeroRetorno(const QString& Retorno) {
    const int tamanho = VIZeBoleto().LerNossoNumeroCompleto ? 13 : 12;
    fpTamanhoMaximoNossoNum = tamanho;
    return CopyView(Retorno, DefinePosicaoNossoNumeroRetorno(), tamanho);
}

int TVizeBancoSantander::DefinePosicaoNossoNumeroRetorno() {
    return Layout240() ? 41 : 63;
}

QString TVizeBancoSantander::MontarMensagemSegmentoR(TVizeTitulo* ATitulo) {
    const QStringList& m = ATitulo->Mensagem;
    if (m.isEmpty()) return CampoB(80);
    return CampoA(m[0], 40).left(40) + (m.size() > 1 ? CampoA(m[1], 40).left(40) : CampoB(40));
}

QString TVizeBancoSantander::MontarMensagemSegmentoS(TVizeTitulo* ATitulo) {
    const QStringList& m = ATitulo->Mensagem;
    if (m.size() <= 2) return CampoB(200);
    QString texto;
    for (int i = 2; i < qMin<int>(7, int(m.size())); ++i)
        texto += CampoA(m[i], 40).left(40);
    return CampoA(texto, 200).left(200);
}

// The code tables are data in the folder's "textos.tsv": occurrences with the type and text
// of each layout, and codes of types with the code of each layout.
TVizeTipoOcorrencia TVizeBancoSantander::CodOcorrenciaToTipo(int CodOcorrencia) {
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"santander", u"Ocorrencias"))
        if (int(TextosDados::TColuna(l[0])) == CodOcorrencia) return TextosDados::TColuna(l[l240 ? 1 : 2]);
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoSantander::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const std::vector<const char*>* l =
        TextosDados::LinhaDoTipo(u"santander", u"kCodigosSantander", TipoOcorrencia, 0);
    return l ? CampoZ(int(TextosDados::TColuna((*l)[VIZeBoleto().LayoutRemessa == c240 ? 1 : 2])), 2)
             : u"02"_s;
}

QString TVizeBancoSantander::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool l240 = VIZeBoleto().LayoutRemessa == c240;
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"santander", u"Ocorrencias"))
        if (int(TextosDados::TColuna(l[0])) == codigo)
            return QString::fromUtf8(l240 || l.size() < 5 ? l[3] : l[4]);
    return {};
}

QString TVizeBancoSantander::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    const std::vector<const char*>* l =
        TextosDados::LinhaDoTipo(u"santander", u"kRemessaSantander", TipoOcorrencia, 0);
    return l ? CampoZ(int(TextosDados::TColuna((*l)[VIZeBoleto().LayoutRemessa == c240 ? 1 : 2])), 2)
             : u"01"_s;
}

TVizeTipoOcorrencia TVizeBancoSantander::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"santander", u"kRemessaSantander"))
        if (int(TextosDados::TColuna(l[1])) == CodOcorrencia) return TextosDados::TColuna(l[0]);
    return toRemessaRegistrar;
}

QString TVizeBancoSantander::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const auto texto = [CodMotivo](QStringView pasta, QStringView tabela) {
        return QString::fromUtf8(TextosDados::Texto(TextosDados::Textos(pasta, tabela), CodMotivo));
    };
    if (VIZeBoleto().LayoutRemessa == c240) {
        switch (TipoOcorrencia) {
        case toRetornoComandoRecusado:
        case toRetornoRegistroRecusado:
            return texto(u"febraban", u"SantanderRecusa240");
        case toRetornoLiquidado:
        case toRetornoLiquidadoEmCartorio:
        case toRetornoLiquidadoPorConta:
        case toRetornoLiquidadoSaldoRestante:
        case toRetornoLiquidadoSemRegistro:
            return texto(u"santander", u"kMotivosLiquidacao240");
        default:
            return CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s;
        }
    }
    const QString motivo = texto(u"santander", u"kMotivos400");
    return motivo.isEmpty() ? CampoZ(CodMotivo, 3) + u" - Outros Motivos"_s : motivo;
}

} // namespace qelt::collection
