// BRB: ASBACE key, bar code, printed fields, the CNAB 400 remittance and its return, marked
// by "RETORNO" rather than by the bank number.
#include "collection/banks/brb/BancoBRB.h"
#include "collection/TextosDados.h"
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoBRB, cobBRB);

namespace {

QString ModalidadeBRB(const TVizeCedente& c) {
    const QString modalidade = c.Modalidade.trimmed();
    if (modalidade.isEmpty())
        throw qelt::Exception(u"Campo Modalidade não informado, impossivel continuar."_s);
    return modalidade;
}

} // namespace

TVizeBancoBRB::TVizeBancoBRB(TVizeBanco* AOwner) : TVizeBancoClass(AOwner, u"brb") {}

QString TVizeBancoBRB::CalcularModulo11(const QString& Texto, int PesoMaximo, bool Resto) {
    int soma = 0, peso = 2;
    for (qsizetype i = Texto.size() - 1; i >= 0; --i) {
        soma += InteiroEstrito(Texto.at(i)) * peso;
        peso = peso >= PesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    if (Resto) return QString::number(resto);
    return (resto == 0 || resto == 1 || resto == 10) ? u"1"_s : QString::number(11 - resto);
}

QString TVizeBancoBRB::CalculaDigitosChaveASBACE(const QString& ChaveASBACESemDigito) {
    return TVizeBanrisul::CalculaDigitosChaveASBACE(ChaveASBACESemDigito.left(23));
}

QString TVizeBancoBRB::MontarChaveASBACE(TVizeTitulo* ATitulo) {
    const TVizeCedente& c = Cedente();
    const QString modalidade = ModalidadeBRB(c);
    const QString nosso = QString::number(InteiroEstrito(ATitulo->NossoNumero()));
    const QString chave = u"000"_s + PadLeft(OnlyNumber(c.Agencia()), 3, u'0') +
                          PadLeft(OnlyNumber(c.Conta()), 6, u'0') + PadLeft(c.ContaDigito.left(1), 1, u'0') +
                          PadRight(modalidade.left(1), 1) + PadLeft(nosso, 6, u'0') + CampoZ(fpNumero, 3);
    return chave + CalculaDigitosChaveASBACE(chave);
}

QString TVizeBancoBRB::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return MontarChaveASBACE(ATitulo).mid(13, 12);
}

QString TVizeBancoBRB::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    // Brazilian thousands separator between the two groups of the "000,000" mask.
    const QString conta = CampoZ(InteiroEstrito(c.Conta()), 6);
    return u"000-"_s + PadLeft(c.Agencia(), 3, u'0') + u'.' + conta.left(conta.size() - 3) + u'.' +
           conta.right(3) + u'-' + c.ContaDigito.left(1);
}

QString TVizeBancoBRB::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString inicio = CampoZ(fpNumero, 3) + u'9';
    const QString fator = FatorVencimentoCodigoBarras(ATitulo->Vencimento());
    const QString valor = CampoValor(ATitulo->ValorDocumento(), 10);
    const QString chave = MontarChaveASBACE(ATitulo);
    const QString dv = CalcularModulo11(inicio + fator + valor + chave, 9, false);
    return inicio + dv + fator + valor + chave;
}

void TVizeBancoBRB::GerarRegistroHeader400(int, QStringList& ARemessa) {
    TRegistroCNAB registro(RegistroDaPasta(u"HeaderBRB"), Fontes());
    registro.Campo(u"conta.dv", Cedente().ContaDigito.left(1))
        .Campo(u"arquivo.data", AgoraBoleto().toString(u"yyyyMMdd"_s))
        .Campo(u"arquivo.registros", VIZeBoleto().ListadeBoletos().Count() + 1);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoBRB::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString modalidade = ModalidadeBRB(c);

    const QString tipoSacado = s.Pessoa == pFisica ? u"1"_s : s.Pessoa == pJuridica ? u"2"_s : u"9"_s;
    const char* especie = TextosDados::TextoDoCodigo(u"brb", u"Especies", t.EspecieDoc.toUpper());
    const int numeroModalidade = StrToIntDef(modalidade, 1);
    const QString nossoNumero = (numeroModalidade == 1 || numeroModalidade == 2)
                                    ? PadLeft(MontarCampoNossoNumero(ATitulo), 12, u'0')
                                    : u"000000000000"_s;
    t.Instrucao1 = t.ValorMoraJuros > 0 ? u"01"_s : u"00"_s;
    QString dias1 = u"00"_s, dias2 = u"00"_s;
    t.Instrucao2 = t.PercentualMulta > 0 ? u"03"_s : u"00"_s;
    if (t.DataLimitePagto.isValid()) {
        const QString limite = CampoZ(qAbs(t.Vencimento().daysTo(t.DataLimitePagto)), 2);
        const QString codigo = t.Vencimento() == t.DataLimitePagto ? u"13"_s : u"94"_s;
        if (t.Instrucao1 == u"00") {
            t.Instrucao1 = codigo;
            dias1 = limite;
        } else if (t.Instrucao2 == u"00") {
            t.Instrucao2 = codigo;
            dias2 = limite;
        }
    }
    if (t.DataProtesto().isValid() && t.DataProtesto() > t.Vencimento()) {
        const QString prazo = t.TipoDiasProtesto() == diUteis
                                  ? CampoZ(t.DiasDeProtesto(), 2)
                                  : CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
        if (t.Instrucao1.trimmed() != u"00") {
            t.Instrucao2 = t.Instrucao1;
            dias2 = dias1;
        }
        t.Instrucao1 = u"09"_s;
        dias1 = prazo;
    }

    TRegistroCNAB registro(RegistroDaPasta(u"DetalheBRB"), Fontes(ATitulo));
    registro.Campo(u"agencia", c.Agencia())
        .Campo(u"conta", c.Conta())
        .Campo(u"sacado.endereco", s.Logradouro + u", "_s + s.Numero + u' ' + s.Complemento)
        .Campo(u"sacado.tipo_inscricao", tipoSacado)
        .Campo(u"cedente.modalidade", modalidade.left(1))
        .Campo(u"titulo.especie", especie ? QString::fromUtf8(especie) : u"39"_s)
        .Campo(u"cedente.convenio", c.Convenio.trimmed().isEmpty() ? u"0050"_s : c.Convenio.left(4))
        .Campo(u"titulo.nosso_numero", nossoNumero)
        .Campo(u"juros.codigo", t.ValorMoraJuros > 0 ? u"50"_s : u"00"_s)
        .Valor(u"juros.valor", t.ValorMoraJuros)
        .Campo(u"desconto.codigo", t.ValorDesconto > 0 ? u"53"_s : u"00"_s)
        .Campo(u"instrucao.1", t.Instrucao1)
        .Campo(u"instrucao.1.dias", dias1)
        .Campo(u"instrucao.2", t.Instrucao2)
        .Campo(u"instrucao.2.dias", dias2)
        .Campo(u"multa.percentual", qRound64(t.PercentualMulta * 100));
    aRemessa.append(registro.TextoMaiusculo());
}

void TVizeBancoBRB::ConferirBancoRetorno400(const QStringList& ARetorno) {
    if (Ler(ARetorno[0], u"RetornoHeader400", u"arquivo.literal").toString().toUpper() != u"RETORNO")
        throw EVizeBoleto(VIZeBoleto().NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
}

void TVizeBancoBRB::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    VIZeBoleto().DataArquivo = DataDDMMYYYY(Ler(ARetorno[0], u"RetornoHeader400", u"arquivo.data"));
}

void TVizeBancoBRB::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    ATitulo->DataBaixa = DataDDMMYYYY(Ler(ALinha, u"Retorno400", u"baixa.data"));
}

} // namespace qelt::collection
