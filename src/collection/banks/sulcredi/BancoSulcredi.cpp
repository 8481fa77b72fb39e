// Sulcredi: identity, nosso número and its digit, bar code, printed fields, the CNAB 240
// remittance and the hooks of the return reader.
#include "collection/banks/sulcredi/BancoSulcredi.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace registro_sulcredi {
QELT_REGISTRAR_BANCO(TVizeBancoSulcredi, cobBancoSulcredi);
} // namespace registro_sulcredi

TVizeBancoSulcredi::TVizeBancoSulcredi(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 0;
    fpNome = u"SULCREDI"_s;
    fpNumero = 322;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 2;
    fpDensidadeGravacao.clear();
    fpLayoutVersaoArquivo = 103;
    fpLayoutVersaoLote = 60;
    fpQtdRegsLote = 0;
    fpQtdRegsCobranca = 0;
    fpVlrRegsCobranca = 0;

    fpLeitura240.carteira = {58, 1};
    fpLeitura240.caracTitulo = {};
    fpLeitura240.motivoZeroConta = true;
}

unsigned TVizeBancoSulcredi::VariantesCNAB() const {
    // No CNAB 400 layout: such a file is refused instead of a header and a trailer alone.
    return vcRemessa240 | vcRetorno240;
}

QString TVizeBancoSulcredi::BaseNossoNumeroSulcredi(TVizeTitulo* ATitulo) {
    return CampoN(Cedente().Convenio.trimmed(), 7) + u'9' +
           CampoN(ATitulo->NossoNumero(), fpTamanhoMaximoNossoNum);
}

QString TVizeBancoSulcredi::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    const QString base = BaseNossoNumeroSulcredi(ATitulo);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        const int produto = (base[i].unicode() - u'0') * peso;
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    const int digito = 10 - soma % 10;
    return QString::number(digito == 10 ? 0 : digito);
}

QString TVizeBancoSulcredi::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return BaseNossoNumeroSulcredi(ATitulo) + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoSulcredi::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia() + u'/' + Cedente().Conta();
}

// "01" and the nosso número with its digit (20 digits), zero-filled to the 25 digits of the
// free field.
QString TVizeBancoSulcredi::DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) {
    return CampoN(u"01"_s + BaseNossoNumeroSulcredi(ATitulo) + CalcularDigitoVerificador(ATitulo), 25);
}

QString TVizeBancoSulcredi::DefineTipoCarteira(TVizeTitulo*) {
    return Cedente().TipoCarteira == tctSimples ? u"2"_s : u"1"_s;
}

QString TVizeBancoSulcredi::GerarRegistroHeader240(int NumeroRemessa) {
    // A remittance that stopped half-way leaves nothing in the next file's counts.
    fpQtdRegsLote = 0;
    fpQtdRegsCobranca = 0;
    fpVlrRegsCobranca = 0;
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString tipo = TipoInscricaoCedenteRemessa();
    const QString documento = OnlyNumber(c.CNPJCPF());
    const QString agencia = OnlyNumber(c.Agencia());
    const QString conta = OnlyNumber(c.Conta());

    TRegistroCNAB arquivo(DescricoesDados::Registro(u"sulcredi", u"HeaderArquivo240"));
    arquivo << tipo << documento << c.Convenio << agencia << conta << c.ContaDigito
            << c.DigitoVerificadorAgenciaConta << c.Nome << fpNome << hoje
            << agora.time().toString(u"HHmmss"_s) << NumeroRemessa << fpLayoutVersaoArquivo
            << fpDensidadeGravacao;
    TRegistroCNAB lote(DescricoesDados::Registro(u"sulcredi", u"HeaderLote240"));
    lote << fpLayoutVersaoLote << tipo << documento << c.Convenio << agencia << conta << c.ContaDigito
         << c.DigitoVerificadorAgenciaConta << c.Nome << NumeroRemessa << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoSulcredi::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& av = s.SacadoAvalista;
    const QString comando = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo);
    const QString agencia = OnlyNumber(c.Agencia());
    const QString conta = OnlyNumber(c.Conta());

    QString codigoMora = CodigoMoraRemessa(ATitulo);
    QString dataMora = u"00000000"_s;
    if (RoundABNT(t.ValorMoraJuros, fpCasasDecimaisMoraJuros) <= 0)
        codigoMora = u"3"_s;
    else
        dataMora = DataMoraJurosFormatada(ATitulo, u"ddmmyyyy"_s);
    const QString valorMora =
        codigoMora == u"2" ? CampoValor(t.ValorMoraJuros, 15) : FormatarValorMoraJuros(15, ATitulo);

    const bool protesto = t.DataProtesto().isValid() && t.DiasDeProtesto() >= 1;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento();
    const QString cep = OnlyNumber(s.CEP);

    ++fpQtdRegsCobranca;
    fpVlrRegsCobranca += t.ValorDocumento();

    QStringList segmentos;
    TRegistroCNAB p(DescricoesDados::Registro(u"sulcredi", u"SegmentoP"));
    p << ++fpQtdRegsLote << comando << agencia << conta << c.ContaDigito << c.DigitoVerificadorAgenciaConta
      << OnlyNumber(MontarCampoNossoNumero(ATitulo)) << CodigoCaracteristicaTitulo(ATitulo)
      << DefineTipoCarteira(ATitulo) << TipoDocumentoCedenteRemessa() << t.NumeroDocumento
      << DataCNABCurta(t.Vencimento()) << CampoValorCurto(t.ValorDocumento(), 15) << DefineEspecieDoc(ATitulo)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento) << codigoMora << dataMora
      << valorMora << CodigoDescontoRemessa(ATitulo) << DefineDataDesconto(ATitulo, u"ddmmyyyy"_s)
      << CampoValorCurto(t.ValorDesconto, 15) << CampoValorCurto(t.ValorIOF, 15)
      << CampoValorCurto(t.ValorAbatimento, 15) << t.SeuNumero
      << (protesto ? CodigoOpcaoTitulo(ATitulo) : u"3"_s)
      << (protesto ? CampoZ(t.DiasDeProtesto(), 2) : u"00"_s) << (baixa ? u"1"_s : u" "_s)
      << (baixa ? CampoZ(t.Vencimento().daysTo(t.DataBaixa), 3) : u"   "_s);
    segmentos << p.Texto();

    TRegistroCNAB q(DescricoesDados::Registro(u"sulcredi", u"SegmentoQ"));
    // The guarantor's document goes by its digits: punctuation has no place in the field.
    q << ++fpQtdRegsLote << comando << CodigoInscricaoSacado(ATitulo).mid(1, 1)
      << OnlyNumber(s.CNPJCPF.trimmed()) << s.NomeSacado.trimmed()
      << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro.trimmed() << cep.left(5)
      << cep.mid(5, 3) << s.Cidade.trimmed() << s.UF << CodigoInscricaoAvalista(ATitulo)
      << OnlyNumber(av.CNPJCPF) << av.NomeAvalista;
    segmentos << q.Texto();

    TRegistroCNAB r(DescricoesDados::Registro(u"sulcredi", u"SegmentoR"));
    r << ++fpQtdRegsLote << comando << CodigoMultaRemessa(ATitulo)
      << DataMultaFormatada(ATitulo, u"ddmmyyyy"_s) << CampoValorCurto(t.PercentualMulta, 15);
    segmentos << r.Texto();
    return segmentos.join(u"\r\n"_s);
}

QString TVizeBancoSulcredi::GerarRegistroTrailler240(QStringList&) {
    struct TZerarSulcredi { // the counters start over for the next file, also after a failure
        TVizeBancoSulcredi* banco;
        ~TZerarSulcredi() {
            banco->fpQtdRegsLote = 0;
            banco->fpQtdRegsCobranca = 0;
            banco->fpVlrRegsCobranca = 0;
        }
    } zerar{this};
    TRegistroCNAB lote(DescricoesDados::Registro(u"sulcredi", u"TrailerLote240"));
    lote << fpQtdRegsLote << fpQtdRegsCobranca << CampoValorCurto(fpVlrRegsCobranca, 17);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"sulcredi", u"TrailerArquivo240"));
    arquivo << fpQtdRegsLote + 4;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

void TVizeBancoSulcredi::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString nome = Copy(header, 73, 30).trimmed();
    const QString documento = OnlyNumber(Copy(header, 19, 14));
    const QString codigo = Copy(header, 33, 20).trimmed();
    const TVizePessoa tipo = Copy(header, 18, 1).trimmed() == u"1" ? pFisica : pJuridica;
    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyNumber(c.CNPJCPF())) throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    } else {
        // The kind first, so that the document is checked as what it is.
        c.SetTipoInscricao(tipo);
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.Convenio = codigo;
    }
    c.SetTipoInscricao(tipo);
}

QStringView TVizeBancoSulcredi::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) {
    const QStringView nosso = CopyView(ALinha, 42, 11);
    if (ATitulo->NumeroDocumento.trimmed().isEmpty()) {
        ATitulo->SetNossoNumero(nosso.toString());
        ATitulo->NumeroDocumento = ATitulo->NossoNumero();
    }
    return nosso;
}

QList<const TDescricaoRegistro*> TVizeBancoSulcredi::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"sulcredi", u"Todas");
}

// The code tables are data in the folder's "textos.tsv".
const TTabelaOcorrencias* TVizeBancoSulcredi::TabelaOcorrencias() const {
    return &TextosDados::Ocorrencias(u"sulcredi", u"kOcorrenciasSulcredi", u"kDescricoesSulcredi");
}

QString TVizeBancoSulcredi::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const QString texto = TextosDados::Motivos(u"sulcredi", u"Motivos").Texto(TipoOcorrencia, CodMotivo);
    return texto.isEmpty() ? CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s : texto;
}

TVizeTipoOcorrencia TVizeBancoSulcredi::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"sulcredi", u"kComandosSulcredi", CodOcorrencia, toRemessaRegistrar);
}

QString TVizeBancoSulcredi::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextosDados::CodigoDaLinha(u"sulcredi", u"kComandosSulcredi", TipoOcorrencia, u"01");
}

} // namespace qelt::collection
