// Citibank: check digit, bar code, printed fields and the CNAB 240 remittance.
#include "collection/banks/citibank/BancoCitiBank.h"
#include "collection/DescricoesDados.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Named apart so that unity builds keep one registration per bank.
namespace registro_citibank {
QELT_REGISTRAR_BANCO(TVizeBancoCitiBank, cobCitiBank);
} // namespace registro_citibank

namespace {

QString InscricaoCitiBank(TVizePessoaCedente tipo) {
    return tipo == pFisica ? u"1"_s : (tipo == pJuridica ? u"2"_s : u" "_s);
}

QString PessoaCitiBank(TVizePessoa pessoa) {
    return pessoa == pFisica ? u"1"_s : (pessoa == pJuridica ? u"2"_s : u"9"_s);
}

} // namespace

TVizeBancoCitiBank::TVizeBancoCitiBank(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 5;
    fpNome = u"CITIBANK"_s;
    fpNumero = 745;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 3;
}

// CNAB 400 has no detail record here: a file of a header and a trailer only would carry
// none of the titles, so that remittance is refused.
unsigned TVizeBancoCitiBank::VariantesCNAB() const {
    return vcRemessa240 | vcRetorno240 | vcRetorno400;
}

void TVizeBancoCitiBank::EhObrigatorioAgenciaDV() {}

void TVizeBancoCitiBank::EhObrigatorioContaDV() {}

QString TVizeBancoCitiBank::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    fpModulo.Documento = ATitulo->NossoNumero();
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoCitiBank::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    // The account in its ten-character form (base, sequence and digit): the last nine
    // digits of the account, whatever width it is stored with, and its digit.
    const QString conta =
        PadLeft(OnlyNumber(c.Conta()).right(9), 9, u'0') + OnlyNumber(c.ContaDigito).left(1);
    const QString campoLivre = u"3"_s + PadLeft(ATitulo->Carteira(), 3, u'0') + conta.mid(1, 9) +
                               ATitulo->NossoNumero().left(12) + CalcularDigitoVerificador(ATitulo);
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoCitiBank::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoCitiBank::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia().right(5) + (c.AgenciaDigito.trimmed().isEmpty() ? QString() : u"-"_s) +
           c.AgenciaDigito + u'/' + c.Conta() + (c.ContaDigito.trimmed().isEmpty() ? QString() : u"-"_s) +
           c.ContaDigito;
}

QString TVizeBancoCitiBank::GerarRegistroHeader240(int NumeroRemessa) {
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString inscricao = InscricaoCitiBank(c.TipoInscricao());
    const QString documento = OnlyNumber(c.CNPJCPF());
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"citibank", u"HeaderArquivo240"));
    arquivo << fpNumero << inscricao << documento << c.CodigoCedente << OnlyNumber(c.Conta()) << c.Nome
            << hoje << agora.time().toString(u"HHmmss"_s) << NumeroRemessa;
    TRegistroCNAB lote(DescricoesDados::Registro(u"citibank", u"HeaderLote240"));
    lote << fpNumero << inscricao << documento << c.CodigoCedente << OnlyNumber(c.Conta()) << c.Nome << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoCitiBank::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const int n = VIZeBoleto().ListadeBoletos().IndexOf(ATitulo);
    QString movimento = u"01"_s;
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaBaixar:
        movimento = u"02"_s;
        break;
    case toRemessaConcederAbatimento:
        movimento = u"04"_s;
        break;
    case toRemessaConcederDesconto:
        movimento = u"07"_s;
        break;
    case toRemessaAlterarVencimento:
        movimento = u"06"_s;
        break;
    case toRemessaProtestar:
        movimento = u"09"_s;
        break;
    case toRemessaSustarProtesto:
        movimento = u"11"_s;
        break;
    default:
        break;
    }
    // Issuers without a code of their own are written blank, at the field's width.
    const QString emissao =
        c.ResponEmissao == tbCliEmite ? u"2"_s : (c.ResponEmissao == tbBancoEmite ? u"1"_s : u" "_s);
    const bool dm = t.EspecieDoc.compare(u"DM"_s, Qt::CaseInsensitive) == 0 ||
                    t.EspecieDoc.compare(u"DMI"_s, Qt::CaseInsensitive) == 0;
    const QDate vencimento = t.Vencimento();
    const bool protesto = t.DataProtesto().isValid() && t.DataProtesto() > vencimento;
    const bool baixa = t.DataBaixa.isValid() && t.DataBaixa > vencimento;

    TRegistroCNAB p(DescricoesDados::Registro(u"citibank", u"SegmentoP"));
    p << fpNumero << 2 * n + 1 << movimento << OnlyNumber(c.Conta())
      << t.NossoNumero() + CalcularDigitoVerificador(ATitulo) << c.Modalidade.left(1) << emissao << emissao
      << t.NumeroDocumento << DataCNABCurta(vencimento) << CampoValorCurto(t.ValorDocumento(), 15)
      << (dm ? u"03"_s : u"99"_s) << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento)
      << CampoValorCurto(t.ValorMoraJuros, 15)
      << (t.ValorDesconto == 0 ? u"00000000"_s : DataCNAB(vencimento)) << CampoValorCurto(t.ValorDesconto, 15)
      << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15) << t.NumeroDocumento
      << (protesto ? u"1"_s : u"3"_s)
      << (protesto ? CampoZ(vencimento.daysTo(t.DataProtesto()), 2).left(2) : u"00"_s)
      << (baixa ? u"1"_s : u"2"_s);

    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QString documentoAvalista = PadRight(OnlyNumber(a.CNPJCPF), 15, u'0');
    const QString tipoAvalista = documentoAvalista != QString(15, u'0') ? PessoaCitiBank(a.Pessoa) : u"0"_s;
    const QString cep = PadLeft(OnlyNumber(s.CEP), 8, u'0');
    const QString endereco = (s.Logradouro + (s.Numero.isEmpty() ? QString() : u", "_s + s.Numero)).trimmed();
    TRegistroCNAB q(DescricoesDados::Registro(u"citibank", u"SegmentoQ"));
    q << fpNumero << 2 * n + 2 << movimento << PessoaCitiBank(s.Pessoa) << OnlyNumber(s.CNPJCPF)
      << s.NomeSacado << endereco << s.Bairro << cep.left(5) << cep.right(3) << s.Cidade << s.UF
      << tipoAvalista << OnlyNumber(a.CNPJCPF) << a.NomeAvalista;

    fValorTotalDocs += t.ValorDocumento();
    return Linhas({p.Texto(), q.Texto()});
}

QString TVizeBancoCitiBank::GerarRegistroTrailler240(QStringList& ARemessa) {
    struct TZerarCiti {
        double& total;
        ~TZerarCiti() { total = 0; }
    } zerar{fValorTotalDocs};
    const qint64 itens = ARemessa.size();
    TRegistroCNAB lote(DescricoesDados::Registro(u"citibank", u"TrailerLote240"));
    lote << fpNumero << 2 * itens << itens - 1 << CampoValorCurto(fValorTotalDocs, 17);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"citibank", u"TrailerArquivo240"));
    arquivo << fpNumero << 2 * itens + 2;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

QList<const TDescricaoRegistro*> TVizeBancoCitiBank::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"citibank", u"HeaderArquivo240"),
            &DescricoesDados::Registro(u"citibank", u"HeaderLote240"),
            &DescricoesDados::Registro(u"citibank", u"SegmentoP"),
            &DescricoesDados::Registro(u"citibank", u"SegmentoQ"),
            &DescricoesDados::Registro(u"citibank", u"TrailerLote240"),
            &DescricoesDados::Registro(u"citibank", u"TrailerArquivo240")};
}

} // namespace qelt::collection
