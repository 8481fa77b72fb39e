// Unicred SC: identity, the free field of the bank it presents and its CNAB 400 detail.
#include "collection/banks/unicred/BancoUnicredSC.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace registro_unicred_sc {
QELT_REGISTRAR_BANCO(TVizeBancoUnicredSC, cobUnicredSC);
} // namespace registro_unicred_sc

TVizeBancoUnicredSC::TVizeBancoUnicredSC(TVizeBanco* AOwner) : TVizeBancoUnicredRS(AOwner) {
    fpDigito = 2;
    fpNome = u"BRADESCO"_s;
    fpNumero = 237;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpCodParametroMovimento = u"MX"_s;
    fpModuloMultiplicadorFinal = 7;
}

QString TVizeBancoUnicredSC::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    NumeracaoBradesco::TCampoLivre campos;
    campos.agencia = OnlyNumber(c.Agencia());
    campos.carteira = ATitulo->Carteira().mid(1, 2);
    campos.nossoNumero = ATitulo->NossoNumero();
    campos.conta = c.Conta();
    return NumeracaoBradesco::CampoLivre(campos);
}

QString TVizeBancoUnicredSC::DefineEspecieDoc(TVizeTitulo* ATitulo) {
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspeciesSC[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
                       {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"OU", "99"}};
    const QString especie = ATitulo->EspecieDoc.trimmed();
    for (const auto& e : kEspeciesSC)
        if (especie == QLatin1StringView(e.sigla)) return QString::fromLatin1(e.codigo);
    return especie;
}

void TVizeBancoUnicredSC::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    const bool multa = t.PercentualMulta > 0;

    TRegistroCNAB detalhe(DescricoesDados::Registro(u"unicred", u"DetalheSC400"));
    detalhe << StrToInt64Def(OnlyNumber(c.Agencia()), 0)
            << QString::number(StrToInt64Def(OnlyNumber(c.Conta()), 0)) << c.ContaDigito << t.SeuNumero
            << (multa ? u"2"_s : u"0"_s) << (multa ? CampoValor(t.PercentualMulta, 4) : u"0000"_s) << nosso
            << digito << CampoValorCurto(t.ValorDescontoAntDia, 10)
            << TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo) << t.NumeroDocumento
            << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
            << DefineEspecieDoc(ATitulo) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
            << MontarInstrucoesProtesto400(ATitulo) << CampoValorCurto(t.ValorMoraJuros, 13)
            << DataCNABCurta(t.DataDesconto, u"ddmmyy"_s) << CampoValorCurto(t.ValorDesconto, 13)
            << CampoValorCurto(t.ValorIOF, 13) << CampoValorCurto(t.ValorAbatimento, 13)
            << CodigoInscricaoSacado(ATitulo) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
            << s.Logradouro + u' ' + s.Numero << t.Mensagem.value(0) << s.CEP << s.Bairro << s.Cidade << s.UF
            << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(detalhe.Texto()));

    const QString mensagem = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    if (!mensagem.isEmpty()) aRemessa.append(MaiusculasAZ(mensagem));
}

} // namespace qelt::collection
