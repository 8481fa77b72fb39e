// BRB: ASBACE key, bar code, printed fields and the CNAB 400 remittance.
#include "collection/banks/brb/BancoBRB.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"
#include "collection/banks/banrisul/BancoBanrisul.h"

#include "collection/Banco.h"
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

TVizeBancoBRB::TVizeBancoBRB(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpNumero = 70;
    fpDigito = 1;
    fpNome = u"BRB"_s;
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
    fpLayoutVersaoArquivo = 75;
}

unsigned TVizeBancoBRB::VariantesCNAB() const {
    // CNAB 240 would be headers and trailers only: refused.
    return vcRemessa400 | vcRetorno400;
}

QList<const TDescricaoRegistro*> TVizeBancoBRB::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"brb", u"HeaderBRB"),
            &DescricoesDados::Registro(u"brb", u"DetalheBRB"),
            &DescricoesDados::Registro(u"brb", u"TrailerBRB")};
}

TVizeTipoOcorrencia TVizeBancoBRB::CodOcorrenciaToTipo(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"brb", u"BRB.CodOcorrenciaToTipo", CodOcorrencia,
                                     toRetornoOutrasOcorrencias);
}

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
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    TRegistroCNAB registro(DescricoesDados::Registro(u"brb", u"HeaderBRB"));
    registro << qint64(fpLayoutVersaoArquivo) << OnlyNumber(c.Agencia()) << OnlyNumber(c.Conta())
             << c.ContaDigito.left(1) << agora.toString(u"yyyyMMdd"_s) << agora.toString(u"HHmmss"_s)
             << qint64(VIZeBoleto().ListadeBoletos().Count() + 1);
    ARemessa.append(MaiusculasAZ(registro.Texto()));
}

void TVizeBancoBRB::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString modalidade = ModalidadeBRB(c);

    const QString tipoSacado = s.Pessoa == pFisica ? u"1"_s : s.Pessoa == pJuridica ? u"2"_s : u"9"_s;
    const QString especieDoc = t.EspecieDoc.toUpper();
    QString especie = u"39"_s;
    if (especieDoc == u"DM")
        especie = u"21"_s;
    else if (especieDoc == u"NP")
        especie = u"22"_s;
    else if (especieDoc == u"RC")
        especie = u"25"_s;
    else if (especieDoc == u"DP")
        especie = u"31"_s;
    const int numeroModalidade = StrToIntDef(modalidade, 1);
    const QString nossoNumero = (numeroModalidade == 1 || numeroModalidade == 2)
                                    ? PadLeft(MontarCampoNossoNumero(ATitulo), 12, u'0')
                                    : u"000000000000"_s;
    const QString codigoJuros = t.ValorMoraJuros > 0 ? u"50"_s : u"00"_s;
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
    const bool desconto = t.ValorDesconto > 0;
    const QString convenio = c.Convenio.trimmed().isEmpty() ? u"0050"_s : c.Convenio.left(4);

    TRegistroCNAB registro(DescricoesDados::Registro(u"brb", u"DetalheBRB"));
    registro << c.Agencia() << c.Conta() << c.ContaDigito << OnlyNumber(s.CNPJCPF) << s.NomeSacado
             << s.Logradouro + u", "_s + s.Numero + u' ' + s.Complemento << s.Cidade << s.UF
             << OnlyNumber(s.CEP) << tipoSacado << t.SeuNumero << modalidade.left(1)
             << DataCNABCurta(t.DataDocumento, u"ddmmyyyy"_s) << especie << convenio
             << DataCNABCurta(t.Vencimento(), u"ddmmyyyy"_s) << CampoValorCurto(t.ValorDocumento(), 14)
             << nossoNumero << codigoJuros << CampoValorCurto(t.ValorMoraJuros, 14)
             << CampoValorCurto(t.ValorAbatimento, 14) << (desconto ? u"53"_s : u"00"_s)
             << (desconto ? DataCNAB(t.DataDesconto, u"ddmmyyyy"_s) : u"00000000"_s)
             << CampoValorCurto(t.ValorDesconto, 14) << t.Instrucao1 << dias1 << t.Instrucao2 << dias2
             << qRound64(t.PercentualMulta * 100) << c.Nome;
    aRemessa.append(registro.TextoMaiusculo());
}

} // namespace qelt::collection
