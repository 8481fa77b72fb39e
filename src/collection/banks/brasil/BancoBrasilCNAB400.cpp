// Banco do Brasil CNAB 400 remittance: header, detail of type 1 (convênio up to 6
// digits) or 7 (7-digit convênio), fine record, negativação record and trailer.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/brasil/BancoBrasil.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TCodigoMovimento400 {
    TVizeTipoOcorrencia tipo;
    const char* codigo;
};

QString CodigoMovimento400(TVizeTipoOcorrencia tipo) {
    for (const TCodigoMovimento400& m :
         TextosDados::Tabela<TCodigoMovimento400>(u"brasil", u"kMovimentos400"))
        if (m.tipo == tipo) return QString::fromLatin1(m.codigo);
    return u"01"_s;
}

struct TEspecie400 {
    const char* sigla;
    const char* codigo;
};

QString CodigoEspecie(const QString& especie) {
    for (const TEspecie400& e : TextosDados::Tabela<TEspecie400>(u"brasil", u"kEspecies400"))
        if (especie.compare(QLatin1StringView(e.sigla), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.codigo);
    return u"00"_s;
}

// Instructions that carry their own protest days.
bool ProtestoComDias(const QString& instrucao) {
    static const int kCodigos[] = {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    const int codigo = StrToIntDef(instrucao, 0);
    return std::find(std::begin(kCodigos), std::end(kCodigos), codigo) != std::end(kCodigos);
}

bool VazioOu(const QString& instrucao, QStringView codigo) {
    return instrucao.isEmpty() || instrucao == codigo;
}

struct TInstrucoes {
    QString campo; // positions 157-160
    QString dias;  // the protest days before they are written
    bool negativacao = false;
};

// Instructions 1 and 2 with the protest days; the title's instructions are left rewritten.
TInstrucoes MontarInstrucoes(TVizeTitulo& t, const QString& movimento) {
    QString i1 = t.Frio().Instrucao1.trimmed();
    QString i2 = t.Frio().Instrucao2.trimmed();
    if (i1 == u"00") i1.clear();
    if (i2 == u"00") i2.clear();
    t.Frio().Instrucao1 = i1;
    t.Frio().Instrucao2 = i2;
    if ((!i1.isEmpty() || !i2.isEmpty()) && i1 == i2)
        throw qelt::Exception(u"A Instrução1 não pode ser igual a Instrução2."_s);

    TInstrucoes r;
    auto semProtestoPadrao = [&] {
        if (i1 == u"06") t.Frio().Instrucao1 = i1 = u"00"_s;
        if (i2 == u"06") t.Frio().Instrucao2 = i2 = u"00"_s;
    };
    if (i1 == u"88" || i2 == u"88") {
        r.negativacao = true;
        semProtestoPadrao();
        r.dias = QString::number(t.DiasDeProtesto());
        r.campo = DoisDigitos(i1) + DoisDigitos(i2);
        return r;
    }

    r.campo = DoisDigitos(i1) + DoisDigitos(i2);
    const QDate vencimento = t.Vencimento();
    const QDate protesto = t.DataProtesto();
    if (protesto.isValid() && protesto > vencimento) {
        r.dias = u"  "_s;
        const qint64 n = vencimento.daysTo(protesto);
        const bool corridos = t.TipoDiasProtesto() == diCorridos;
        const qint64 d = corridos ? n : DiasUteisEntre(vencimento, protesto);
        if (d >= 3 && d <= 5) {
            const QString dd = CampoZ(d, 2);
            if (VazioOu(i1, dd))
                r.campo = dd + (i2 == dd ? u"00"_s : DoisDigitos(i2));
            else if (VazioOu(i2, dd))
                r.campo = DoisDigitos(i1) + dd;
        } else {
            if (VazioOu(i1, u"06"))
                r.campo = u"06"_s + (i2 == u"06" ? u"00"_s : DoisDigitos(i2));
            else if (VazioOu(i2, u"06"))
                r.campo = DoisDigitos(i1) + u"06"_s;
            r.dias = QString::number(n);
        }
        if (corridos && n >= 6 && (VazioOu(i1, u"06") || VazioOu(i2, u"06"))) {
            if (VazioOu(i1, u"06")) r.campo = u"06"_s + DoisDigitos(i2);
            if (VazioOu(i2, u"06") && i1 != u"06") r.campo = DoisDigitos(i1) + u"06"_s;
            r.dias = QString::number(n);
        }
    } else {
        r.dias = movimento == u"02" ? QString() : u"  "_s;
    }
    if (ProtestoComDias(i1) || ProtestoComDias(i2)) {
        semProtestoPadrao();
        r.dias = u"  "_s;
        r.campo = DoisDigitos(i1) + DoisDigitos(i2);
    }
    return r;
}

// Appends records the way the bank's files are built: upper case, one line each.
void Acrescentar(QStringList& remessa, TRegistroCNAB& registro) {
    remessa.append(registro.TextoMaiusculo());
}

} // namespace

void TVizeBancoBrasil::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    const QString convenio = QString(c.Convenio).remove(u' ');
    const bool convenio7 = convenio.size() >= 7;
    TRegistroCNAB registro(
        DescricoesDados::Registro(u"brasil", convenio7 ? u"Header400(true)" : u"Header400(false)"));
    registro << c.Agencia().right(4) << c.AgenciaDigito << c.Conta().right(8) << c.ContaDigito
             << (convenio7 ? QString() : convenio) << c.Nome << fpNome.toUpper()
             << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s) << NumeroRemessa;
    if (convenio7) registro << convenio;
    Acrescentar(ARemessa, registro);
}

void TVizeBancoBrasil::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString convenio = QString(c.Convenio).remove(u' ');
    const bool convenio7 = convenio.size() > 6;

    const int carteira = StrToIntDef(t.Carteira(), 0);
    QString nossoNumero, digito;
    if (carteira == 11 || carteira == 31 || carteira == 51 ||
        ((carteira == 12 || carteira == 15 || carteira == 17) && c.ResponEmissao != tbCliEmite)) {
        nossoNumero = QString(20, u'0');
        digito = u" "_s;
    } else {
        nossoNumero = MontarNossoNumeroCompleto(ATitulo);
        if (!convenio7) digito = CalcularDigitoVerificador(ATitulo); // the 7-digit detail has no digit
    }

    const QString movimento = CodigoMovimento400(t.OcorrenciaOriginal.Tipo);
    QString tipoCobranca = CampoB(5);
    const int carteiraCobranca = InteiroEstrito(t.Carteira());
    if (carteiraCobranca == 11 || carteiraCobranca == 17) {
        switch (c.CaracTitulo) {
        case tcVinculada:
            tipoCobranca = u"02VIN"_s;
            break;
        case tcDescontada:
            tipoCobranca = u"04DSC"_s;
            break;
        case tcVendor:
            tipoCobranca = u"08VDR"_s;
            break;
        default:
            break;
        }
    }

    const TInstrucoes instrucoes = MontarInstrucoes(t, movimento);

    QString dataDesconto = u"000000"_s;
    if (t.ValorDesconto > 0)
        dataDesconto = t.DataDesconto.isValid() && t.DataDesconto > QDate(2000, 1, 1)
                           ? DataCNAB(t.DataDesconto, u"ddmmyy"_s)
                           : u"777777"_s;

    const TVizeSacado& s = t.Frio().Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QString inscricaoSacado =
        s.Pessoa == pFisica ? u"01"_s : (s.Pessoa == pJuridica ? u"02"_s : u"00"_s);
    const QString inscricaoCedente = c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s;

    QString observacao;
    if (!t.Frio().Mensagem.join(QString()).trimmed().isEmpty())
        observacao = t.Frio().Mensagem.value(0);
    else if (!a.CNPJCPF.trimmed().isEmpty())
        observacao = a.Pessoa == pJuridica ? a.NomeAvalista.left(21) + u" CNPJ"_s + a.CNPJCPF
                                           : a.NomeAvalista.left(25) + u" CPF"_s + a.CNPJCPF;

    QString diasBaixa = CampoB(3);
    if (movimento == u"01" || movimento == u"39") {
        const QDate limite = qMax(t.DataLimitePagto, t.DataBaixa);
        if (limite.isValid() && limite > t.Vencimento()) diasBaixa = CampoZ(t.Vencimento().daysTo(limite), 3);
    }

    QString campoInstrucoes = instrucoes.campo;
    if (movimento == u"39") {
        t.Frio().Instrucao1 = u"00"_s;
        t.Frio().Instrucao2 = u"00"_s;
        campoInstrucoes = u"0000"_s;
        dataDesconto = diasBaixa + u"000"_s;
    }
    const QString diasEscritos =
        t.DiasDeNegativacao() > 0 ? CampoZ(t.DiasDeNegativacao(), 2) : PadLeft(instrucoes.dias, 2, u'0');

    const QString avalista = a.CNPJCPF.trimmed().isEmpty() ? u" "_s : u"A"_s;
    const QString modalidade = QString(c.Modalidade).remove(u' ');
    TRegistroCNAB registro(
        DescricoesDados::Registro(u"brasil", convenio7 ? u"Detalhe400(true)" : u"Detalhe400(false)"));
    registro << inscricaoCedente << OnlyNumber(c.CNPJCPF()) << OnlyNumber(c.Agencia()) << c.AgenciaDigito
             << QStringView(c.Conta()).right(8) << c.ContaDigito;
    if (convenio7) {
        registro << convenio << t.SeuNumero << nossoNumero << avalista << modalidade;
    } else {
        registro << (convenio.size() == 4 ? CampoN(convenio, 6) : convenio) << t.SeuNumero << nossoNumero
                 << digito << avalista << modalidade;
    }
    registro << tipoCobranca << t.Carteira() << movimento << t.NumeroDocumento
             << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s) << CampoValorCurto(t.ValorDocumento(), 13)
             << CodigoEspecie(t.EspecieDoc) << (t.Aceite == atSim ? u"A"_s : u"N"_s)
             << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << campoInstrucoes
             << CampoValorCurto(t.ValorMoraJuros, 13) << dataDesconto << CampoValorCurto(t.ValorDesconto, 13)
             << CampoValorCurto(t.ValorIOF, 13) << CampoValorCurto(t.ValorAbatimento, 13) << inscricaoSacado
             << OnlyNumber(s.CNPJCPF) << s.NomeSacado
             << Juntos(s.Logradouro.trimmed(), u", ", s.Numero.trimmed(), u", ", s.Complemento.trimmed())
             << s.Bairro.trimmed() << OnlyNumber(s.CEP) << s.Cidade.trimmed() << s.UF << observacao
             << diasEscritos << qint64(aRemessa.size() + 1);

    const qsizetype antes = aRemessa.size();
    Acrescentar(aRemessa, registro);
    if (movimento == u"01") {
        const bool multa = t.PercentualMulta > 0;
        TRegistroCNAB registroMulta(DescricoesDados::Registro(u"brasil", u"Multa400"));
        registroMulta << (multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"9"_s)
                      << (multa ? DataCNAB(t.DataMulta, u"ddmmyy"_s) : u"000000"_s)
                      << CampoValorCurto(t.PercentualMulta, 12) << diasBaixa << qint64(antes + 2);
        Acrescentar(aRemessa, registroMulta);
        if (instrucoes.negativacao) {
            TRegistroCNAB negativacao(DescricoesDados::Registro(u"brasil", u"Negativacao400"));
            negativacao << DoisDigitos(t.Frio().OrgaoNegativador);
            Acrescentar(aRemessa, negativacao);
        }
    }
}

void TVizeBancoBrasil::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB registro(DescricoesDados::Registro(u"brasil", u"Trailer400"));
    registro << qint64(ARemessa.size() + 1);
    Acrescentar(ARemessa, registro);
}

} // namespace qelt::collection
