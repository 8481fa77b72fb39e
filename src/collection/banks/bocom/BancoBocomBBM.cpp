#include "collection/banks/bocom/BancoBocomBBM.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBocomBBM, cobBancoBocomBBM);

namespace {

using F = TFormatoCampo;

std::vector<TCampoCNAB> CamposDetalheBocom(bool comChaveNFe) {
    std::vector<TCampoCNAB> v = {
        {1, 1, F::K, "registro", "1"},
        {2, 20, F::K, "zeros", "0000000000000000000"},
        {21, 21, F::K, "zero", "0"},
        {22, 24, F::N, "carteira"},
        {25, 29, F::N, "agência"},
        {30, 36, F::N, "conta"},
        {37, 37, F::N, "dígito da conta"},
        {38, 62, F::A, "seu número"},
        {63, 65, F::K, "banco", "237"},
        {66, 66, F::A, "código da multa"},
        {67, 70, F::N, "multa"},
        {71, 81, F::N, "nosso número"},
        {82, 82, F::A, "dígito do nosso número"},
        {83, 92, F::N, "desconto por dia"},
        {93, 93, F::A, "emissão do boleto"},
        {94, 94, F::K, "fixo", "N"},
        {95, 108, F::B},
        {109, 110, F::A, "movimento"},
        {111, 120, F::A, "número do documento"},
        {121, 126, F::A, "vencimento"},
        {127, 139, F::N, "valor"},
        {140, 147, F::K, "zeros", "00000000"},
        {148, 149, F::A, "espécie"},
        {150, 150, F::K, "aceite", "N"},
        {151, 156, F::A, "emissão"},
        {157, 160, F::A, "instruções"},
        {161, 173, F::N, "mora"},
        {174, 179, F::A, "data do desconto"},
        {180, 192, F::N, "desconto"},
        {193, 205, F::N, "IOF"},
        {206, 218, F::N, "abatimento"},
        {219, 220, F::A, "tipo de inscrição do pagador"},
        {221, 234, F::N, "CNPJ/CPF do pagador"},
        {235, 274, F::A, "nome do pagador"},
        {275, 314, F::A, "endereço"},
        {315, 326, F::A, "mensagem do pagador"},
        {327, 334, F::A, "CEP"},
        {335, 349, F::N, "CNPJ/CPF do avalista"},
        {350, 351, F::B},
        {352, 394, F::A, "avalista"},
        {395, 400, F::N, "sequência"},
    };
    if (comChaveNFe) v.push_back({401, 444, F::A, "chave da NF-e"});
    return v;
}

const TDescricaoRegistro& DetalheBocom400(bool comChaveNFe) {
    static const TDescricaoRegistro d400(QStringLiteral("BOCOM BBM 400 detalhe"), 400,
                                         CamposDetalheBocom(false));
    static const TDescricaoRegistro d444(QStringLiteral("BOCOM BBM 444 detalhe com NF-e"), 444,
                                         CamposDetalheBocom(true));
    return comChaveNFe ? d444 : d400;
}

struct TOcorrenciaBocom {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* texto;
};

// Bradesco's motive texts with BOCOM's groups and wording.
const TTabelaMotivosTexto& MotivosBocom() {
    static const TTabelaMotivosTexto tabela([] {
        TTabelaMotivosTexto t = TTabelaMotivosTexto::Dados(u"bradesco", u"Motivos");
        for (auto tipo :
             {toRetornoAbatimentoCancelado, toRetornoAbatimentoConcedido, toRetornoVencimentoAlterado})
            t.RemoverGrupo(tipo);
        t.DefinirDados(u"bocom", u"MotivosProprios");
        TTabelaMotivosTexto::TGrupo& tarifas = t.Grupo(toRetornoDebitoTarifas);
        std::erase_if(tarifas.motivos, [](const TMotivoTexto& m) { return m.codigo == u"110"; });
        TTabelaMotivosTexto::TGrupo& confirmado = t.Grupo(toRetornoRegistroConfirmado);
        std::erase_if(confirmado.motivos, [](const TMotivoTexto& m) { return m.codigo.startsWith(u'P'); });
        return t;
    }());
    return tabela;
}

} // namespace

TVizeBancoBocomBBM::TVizeBancoBocomBBM(TVizeBanco* AOwner) : TVizeBancoBradesco(AOwner) {
    fpNumeroCorrespondente = 107;
    fpNumero = 237;
    fpDensidadeGravacao = u"01600000"_s;
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(u"Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto."_s);
}

unsigned TVizeBancoBocomBBM::VariantesCNAB() const {
    return vcRemessa400 | vcRetorno400;
}

void TVizeBancoBocomBBM::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeBoleto& boleto = VIZeBoleto();
    const TVizeCedente& c = Cedente();
    QString nome = c.Nome;
    if (boleto.ListadeBoletos().Count() > 0) {
        const QString& avalista = boleto.ListadeBoletos()[0]->Sacado.SacadoAvalista.NomeAvalista;
        if (!avalista.isEmpty()) nome = avalista;
    }
    const QDate data = boleto.DataArquivo.isValid() ? boleto.DataArquivo : AgoraBoleto().date();
    TRegistroCNAB r(DescricoesDados::Registro(u"bocom", u"HeaderBocom400"));
    r << c.CodigoCedente << nome << fpNumero << fpNome << DataCNABCurta(data, u"ddmmyy"_s)
      << fpCodParametroMovimento << NumeroRemessa;
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

QString TVizeBancoBocomBBM::MontarDetalheTransacaoBocom400(TVizeTitulo* ATitulo,
                                                           const QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    QString nosso, digito;
    NossoNumeroEDigitoRemessa(ATitulo, nosso, digito);
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QDate desconto = t.DataDesconto;
    const bool comNFe = t.ListaDadosNFe().Count() > 0;
    TRegistroCNAB r(DetalheBocom400(comNFe));
    r << StrToInt64Def(t.Carteira().trimmed(), 0) << StrToInt64Def(OnlyNumber(c.Agencia()), 0)
      << StrToInt64Def(OnlyNumber(c.Conta()), 0) << c.ContaDigito.trimmed()
      << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero)
      << (t.PercentualMulta > 0 ? u"2"_s : u"0"_s) << RoundHalfEven(PercentualMultaRemessa(ATitulo) * 100)
      << nosso << digito << CampoValorCurto(t.ValorDescontoAntDia, 10) << IdentificacaoEmissaoBoleto(ATitulo)
      << TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo)
      << (t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento)
      << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
      << DefineEspecieDoc(ATitulo) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
      << MontarInstrucoesProtesto400(ATitulo) << CampoValorCurto(t.ValorMoraJuros, 13)
      << (desconto.isValid() && desconto >= QDate(2000, 1, 1) ? DataCNAB(desconto, u"ddmmyy"_s) : u"000000"_s)
      << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13)
      << CampoValorCurto(t.ValorAbatimento, 13) << CodigoInscricaoSacado(ATitulo) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento + u' ' + s.Bairro << s.Mensagem
      << OnlyNumber(s.CEP) << OnlyNumber(a.CNPJCPF) << a.NomeAvalista << qint64(aRemessa.size() + 1);
    if (comNFe) r << t.ListaDadosNFe()[0]->ChaveNFe;
    return MaiusculasAZ(r.Texto());
}

QString TVizeBancoBocomBBM::MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) {
    // Bradesco's record, leaving the title's messages as they are.
    const QStringList mensagens = ATitulo->Mensagem;
    QString registro = TVizeBancoBradesco::MontaInstrucoesCNAB400(ATitulo, nRegistro);
    ATitulo->Mensagem = mensagens;
    // Bradesco's record carries the lines accent-free; this bank's carries them as they stand.
    if (!registro.isEmpty())
        for (int i = 1; i <= 4; ++i)
            registro.replace(1 + (i - 1) * 80, 80, CampoA(mensagens.value(i), 80));
    return registro;
}

void TVizeBancoBocomBBM::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    aRemessa.append(MontarDetalheTransacaoBocom400(ATitulo, aRemessa));
    const QString mensagens = MontaInstrucoesCNAB400(ATitulo, int(aRemessa.size()));
    if (!mensagens.isEmpty()) aRemessa.append(MaiusculasAZ(mensagens));
    const QString avalista = MontarRegistroAvalista400(ATitulo, aRemessa);
    if (!avalista.isEmpty()) aRemessa.append(avalista);
}

void TVizeBancoBocomBBM::LerRetorno400(QStringList& ARetorno) {
    TGuardaLayout guarda(*this); // name and number come back, also after a failure
    fpNome = u"BoComBBM"_s;
    fpNumero = 107;
    TVizeBancoBradesco::LerRetorno400(ARetorno);
}

TVizeTipoOcorrencia TVizeBancoBocomBBM::CodOcorrenciaToTipo(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"bocom", u"kOcorrenciasBocom", CodOcorrencia,
                                     toRetornoOutrasOcorrencias);
}

QString TVizeBancoBocomBBM::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextosDados::CodigoDaLinha(u"bocom", u"kOcorrenciasBocom", TipoOcorrencia);
}

QString TVizeBancoBocomBBM::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TOcorrenciaBocom& o : TextosDados::Tabela<TOcorrenciaBocom>(u"bocom", u"kOcorrenciasBocom"))
        if (o.tipo == TipoOcorrencia) return QString::fromUtf8(o.texto);
    return {};
}

QString TVizeBancoBocomBBM::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                         const QString& CodMotivo) {
    QString texto;
    if (MotivosBocom().Buscar(TipoOcorrencia, CodMotivo, texto)) return texto;
    return CodMotivo + u" - Outros Motivos"_s;
}

QString TVizeBancoBocomBBM::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::CodigoRemessa(TipoOcorrencia, false);
}

QList<const TDescricaoRegistro*> TVizeBancoBocomBBM::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"bocom", u"HeaderBocom400"),
            &DetalheBocom400(false),
            &DetalheBocom400(true),
            &DescricoesDados::Registro(u"bradesco", u"Mensagens400"),
            &DescricoesDados::Registro(u"bradesco", u"Avalista400"),
            &DescricoesBase::Trailer400()};
}

} // namespace qelt::collection
